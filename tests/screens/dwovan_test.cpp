// Dwovan driven through the player: its one exercise screen, its hints, its score and its
// exits to the goodbye screen.
#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "programs/dwovan/dwovan.h"
#include "tests/screens/lignes_fixture.h"
#include "tools/player.h"

namespace {
using namespace dwovan;

class DwovanScreens : public LignesFixture {
  protected:
    DwovanScreens() : LignesFixture("dwovan") {}

    void play(const std::string& lines) { p->script(lines); }
    void finish() {
        answer(v().etapes[4]);
        ASSERT_TRUE(visible("arret")) << "the final value was not taken";
    }

    LineVariables& v() override { return static_cast<Dwovan&>(p->program()).v; }
    long long wrongValue() { return v().valeurAttendue - 1; } // values are natural numbers
    int score() { return v().nbReussites; }
};

TEST_F(DwovanScreens, StartsOnItsExerciseScreenWithAQuestion) {
    EXPECT_EQ(screen(), "lignes1");
    EXPECT_EQ(loaded(), std::set<QString>{"lignes1"});
    ASSERT_FALSE(v().enonce.empty());
    EXPECT_EQ(lineAt(60, 1), shown(v().enonce));
    EXPECT_EQ(lineAt(90, 1), shown(U"?"));
    EXPECT_EQ(titre(), q("  Calcule en respectant les priorités  "));
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(score(), 0);
}

TEST_F(DwovanScreens, IntermediateLineThenFinalValueEarnsOnePoint) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        restart(seed);
        int k = 1;
        while (k < 4 && v().etapes[k] == v().enonce)
            ++k;
        ASSERT_LT(k, 4) << "no intermediate line for " << toUtf8(v().enonce);
        answer(v().etapes[k]);
        EXPECT_TRUE(shows("  c'est bien, continue ton calcul "));
        EXPECT_EQ(lineAt(90, 1), shown(v().etapes[k]));
        finish();
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(titre(), q("  Félicitations  "));
        EXPECT_TRUE(shows(" Score = 1"));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_EQ(score(), 1);
    }
}

// Dwovan's own hint wording, shown after a wrong line at each step (step 2 is passed over).
TEST_F(DwovanScreens, WrongLineShowsDwovansHint) {
    struct Case {
        int etape;
        const char* hint;
    } cases[] = {
        {1, "effectue d'abord les opérations entre parenthèses"},
        {2, "effectue d'abord les multiplications"},
        {3, "effectue d'abord les multiplications"},
        {4, "je termine le calcul"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.etape);
        restart(3);
        v().etapeCourante = c.etape;
        answer(wrongValue());
        EXPECT_TRUE(shows("Tu te trompes, "));
        EXPECT_TRUE(shows(c.hint));
        const int etape = c.etape == 2 ? 3 : c.etape;
        play("key Enter");
        EXPECT_FALSE(shows("Tu te trompes, "));
        EXPECT_EQ(lineAt(90, 12), shown(v().etapes[etape]));
    }
}

TEST_F(DwovanScreens, EscWhileTypingShowsTheCorrectionAndStays) {
    v().nbReussites = 5;
    const int etape = v().etapeCourante;
    const Text attendue = v().etapes[etape];
    play("type 1\nkey Esc");
    EXPECT_EQ(screen(), "lignes1");
    EXPECT_FALSE(shows("Tu te trompes, "));
    EXPECT_EQ(lineAt(90, 12), shown(attendue));
    EXPECT_EQ(score(), 5);
}

// Every way out leads to the goodbye screen, whose arrow ends the program.
TEST_F(DwovanScreens, ExitsToTheGoodbyeScreen) {
    struct Case {
        const char* name;
        int score;        // before the question is finished
        const char* exit; // once the arrows are shown
        std::set<QString> loaded;
    } cases[] = {
        {"stop arrow", 0, "click arret", {"lignes1", "Aurevoir"}},
        {"Esc with the arrows shown", 0, "key Esc", {"Aurevoir"}},
        {"ten points, Right arrow", 9, "key Right", {"lignes1", "Aurevoir"}},
        {"ten points, Enter", 9, "key Enter", {"lignes1", "Aurevoir"}},
        {"ten points, the arrow", 9, "click flèche", {"lignes1", "Aurevoir"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(3);
        v().nbReussites = c.score;
        finish();
        play(c.exit);
        EXPECT_EQ(screen(), "Aurevoir");
        EXPECT_EQ(loaded(), c.loaded);
        EXPECT_EQ(score(), c.score + 1);
        play("key Esc\nkey Enter\nkey Right");
        EXPECT_EQ(screen(), "Aurevoir") << "the goodbye screen has no keys";
        EXPECT_FALSE(p->app().ended());
        play("click flèche");
        EXPECT_TRUE(p->app().ended());
    }
}

TEST_F(DwovanScreens, NextQuestionBelowTenPoints) {
    finish();
    play("key Right");
    EXPECT_EQ(screen(), "lignes1");
    EXPECT_FALSE(visible("arret"));
    EXPECT_EQ(lineAt(60, 1), shown(v().enonce));
    EXPECT_EQ(score(), 1);
}

} // namespace
