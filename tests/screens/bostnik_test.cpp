// Bostnik's screens driven through the player: answers, hints and corrections on the exercise
// screens, the score, the home screen's keyboard cycle and the exits between the levels.
#include <QJsonArray>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>

#include "programs/bostnik/bostnik.h"
#include "tests/screens/lignes_fixture.h"
#include "tools/player.h"

namespace {
using namespace bostnik;

const char* const kContinue = "  c'est bien, continue ton calcul ";
const char* const kZeros = " Bravo, il ne reste plus qu'à supprimer les 0 inutiles ";
const char* const kTrompes = "Tu te trompes, ";
const char* const kParentheses = "j'effectue d'abord les opérations entre parenthèses";
const char* const kProduits = "j'effectue d'abord les multiplications";
const char* const kTermine = "je termine le calcul";

class BostnikScreens : public LignesFixture {
  protected:
    BostnikScreens() : LignesFixture("bostnik") {}

    // Player lines, plus "finish" (the expected final value typed) and "score N".
    void play(const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            if (line == "finish") {
                answer(v().etapes[4]);
                ASSERT_TRUE(visible("arret"))
                    << "final value not taken on " << screen().toStdString();
            } else if (line.rfind("score ", 0) == 0) {
                v().nbReussites = std::stoi(line.substr(6));
            } else {
                p->script(line);
            }
        }
    }

    // Sets a question as the generator leaves it, starting at `etape`.
    void pose(const char* enonce, int valeur, std::array<const char*, 4> etapes, int etape) {
        v().lettre = Text(1, U'A');
        v().enonce = fromUtf8(enonce);
        v().valeurAttendue = valeur;
        for (int k = 0; k < 4; ++k)
            v().etapes[k + 1] = fromUtf8(etapes[k]);
        v().etapeCourante = etape;
    }

    LineVariables& v() override { return static_cast<Bostnik&>(p->program()).v; }
    // A wrong value with no more digits than the expected one.
    long long wrongValue() {
        const long long w = v().valeurAttendue;
        return w < 0 ? w + 1 : w - 1;
    }
    int score() { return v().nbReussites; }
};

TEST_F(BostnikScreens, IntermediateLineThenFinalValueEarnsOnePoint) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        restart(seed);
        play("click Commande1");
        int k = 1;
        while (k < 4 && v().etapes[k] == v().enonce)
            ++k;
        ASSERT_LT(k, 4) << "no intermediate line for " << toUtf8(v().enonce);
        const Text inter = v().etapes[k];
        answer(inter);
        EXPECT_TRUE(shows(kContinue));
        EXPECT_EQ(lineAt(90, 1), shown(inter));
        EXPECT_EQ(lineAt(120, 1), shown(U"?"));
        EXPECT_FALSE(visible("arret"));
        EXPECT_EQ(score(), 0);

        const Text fin = v().etapes[4];
        p->script("type " + toUtf8(fin));
        EXPECT_FALSE(shows(kContinue)) << "a key clears the message band";
        play("key Enter");
        EXPECT_EQ(lineAt(120, 1), shown(fin));
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(titre(), q("  Félicitations  "));
        EXPECT_TRUE(shows(" Score = 1"));
        EXPECT_TRUE(visible("arret"));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_EQ(score(), 1);
        EXPECT_EQ(v().etapeCourante, 1);

        // Enter asks for the next question; its KeyPress only redraws the empty line.
        play("key Enter");
        EXPECT_FALSE(visible("arret"));
        EXPECT_FALSE(visible("flèche"));
        EXPECT_FALSE(shows("Bravo"));
        EXPECT_FALSE(shows(kTrompes));
        EXPECT_EQ(lineAt(60, 1), shown(v().enonce));
        EXPECT_EQ(lineAt(90, 1), shown(U"?"));
        EXPECT_EQ(v().nbEssais, 0);
        EXPECT_EQ(score(), 1);
    }
}

// A right line advances the step to its own level; a bracket keeps it at 1. Typed twice, the
// line is drawn no lower than the row of its step: below the first, or over it at step 1.
TEST_F(BostnikScreens, RightLinesSetTheStepAndTheirRow) {
    struct Case {
        const char* line;
        int etape;
        double row;
    } cases[] = {{"2x7-5", 3, 120}, {"14-5", 4, 120}, {"2x(7)-5", 1, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        restart(3);
        play("click Commande1");
        pose("2x(3+4)-5", 9, {"2x7-5", "2x7-5", "14-5", "9"}, 1);
        answer(fromUtf8(c.line));
        answer(fromUtf8(c.line));
        EXPECT_EQ(v().etapeCourante, c.etape);
        EXPECT_EQ(lineAt(c.row, 1), shown(fromUtf8(c.line)));
        EXPECT_EQ(lineAt(c.row + 30, 1), shown(U"?"));
        EXPECT_TRUE(shows(kContinue));
    }
}

// A wrong line costs a point and shows the hint of its step; the next key shows the expected
// line of that step in light red and moves the step on.
TEST_F(BostnikScreens, WrongLineShowsHintThenCorrection) {
    struct Case {
        const char* name;
        const char* enonce;
        int valeur;
        std::array<const char*, 4> etapes;
        int etape;
        const char* hint;
        int corrigee; // the step whose line is shown
        int etapeApres;
    } cases[] = {
        {"brackets", "8-(8+1)", -1, {"8-9", "8-9", "8-9", "-1"}, 1, kParentheses, 1, 4},
        {"powers passed over", "2-3x4", -10, {"2-3x4", "2-3x4", "2-12", "-10"}, 2, kProduits, 3, 4},
        {"products", "2x7-5", 9, {"2x7-5", "2x7-5", "14-5", "9"}, 3, kProduits, 3, 4},
        {"last step", "2-3x4", -10, {"2-3x4", "2-3x4", "2-12", "-10"}, 4, kTermine, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(3);
        play("click Commande1\nscore 5");
        pose(c.enonce, c.valeur, c.etapes, c.etape);
        answer(wrongValue());
        EXPECT_TRUE(shows(kTrompes));
        EXPECT_TRUE(shows(c.hint));
        EXPECT_EQ(lineAt(90, 1), shown(fromUtf8(std::to_string(wrongValue())))); // no " ?"
        EXPECT_EQ(score(), 4);

        play("key Right"); // nothing in the hint state
        EXPECT_TRUE(shows(c.hint));
        EXPECT_EQ(v().nbEssais, 1);
        EXPECT_EQ(lineAt(90, 12), "");

        play("key 5"); // any character: the correction, and the 5 is not typed
        EXPECT_FALSE(shows(kTrompes));
        EXPECT_EQ(lineAt(90, 12), shown(fromUtf8(c.etapes[c.corrigee - 1])));
        EXPECT_EQ(v().etapeCourante, c.etapeApres);
        EXPECT_EQ(score(), 4);
        EXPECT_TRUE(v().reponse.empty());
        if (c.etapeApres == 1) {
            EXPECT_EQ(titre(), q("  Correction  "));
            EXPECT_TRUE(shows(" Score = 4"));
            EXPECT_TRUE(visible("arret"));
            EXPECT_TRUE(visible("flèche"));
        } else {
            EXPECT_EQ(lineAt(120, 1), shown(U"?"));
            EXPECT_FALSE(visible("arret"));
        }
    }
}

// A right line holding a bracket keeps the step at 1: a wrong line after it gets the brackets
// hint, and its correction is that same line, after which the step moves to the products.
TEST_F(BostnikScreens, RightLineWithANegativeBracketKeepsStepOne) {
    play("click Commande2");
    pose("(3-7)+2x5", 6, {"(-4)+2x5", "(-4)+2x5", "(-4)+10", "6"}, 1);
    answer(U"(-4)+2x5");
    EXPECT_TRUE(shows(kContinue));
    EXPECT_EQ(v().etapeCourante, 1);
    answer(7);
    EXPECT_TRUE(shows(kParentheses));
    play("key Enter");
    EXPECT_EQ(lineAt(90, 1), shown(U"(-4)+2x5"));
    EXPECT_EQ(lineAt(120, 12), shown(U"(-4)+2x5"));
    EXPECT_EQ(lineAt(150, 1), shown(U"?"));
    EXPECT_EQ(v().etapeCourante, 3);
}

TEST_F(BostnikScreens, EnterOrEscInTheHintStateShowTheCorrection) {
    for (const char* key : {"key Enter", "key Esc"}) {
        SCOPED_TRACE(key);
        restart(3);
        play("click Commande1");
        pose("2-3x4", -10, {"2-3x4", "2-3x4", "2-12", "-10"}, 2);
        answer(7);
        play(key);
        EXPECT_EQ(screen(), "lignes2");
        EXPECT_EQ(lineAt(90, 12), shown(U"2-12"));
        EXPECT_EQ(v().etapeCourante, 4);
    }
}

TEST_F(BostnikScreens, EscWhileTypingShowsTheCorrectionAtOnce) {
    play("click Commande1\nscore 5");
    pose("(2+3)x4", 20, {"5x4", "5x4", "20", "20"}, 1);
    play("type (2+\nkey Esc");
    EXPECT_EQ(screen(), "lignes2");
    EXPECT_EQ(lineAt(90, 12), shown(U"5x4"));
    EXPECT_EQ(lineAt(120, 1), shown(U"?"));
    EXPECT_FALSE(shows(kTrompes));
    EXPECT_EQ(v().nbEssais, 0);
    EXPECT_EQ(score(), 5);
    EXPECT_EQ(v().etapeCourante, 3);
    // The next line starts empty with no bracket open.
    EXPECT_EQ(v().nbOuvrantes, 0);
    answer(20);
    EXPECT_TRUE(shows("Bravo"));
    EXPECT_EQ(score(), 6);
}

TEST_F(BostnikScreens, UselessLeadingZeroEarnsNoPoint) {
    struct Case {
        const char* enonce;
        int valeur;
        const char* typed;
        bool point;
    } cases[] = {{"2+3", 5, "05", false}, {"2-7", -5, "-05", true}, {"2+3", 5, "5", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        restart(3);
        play("click Commande1");
        pose(c.enonce, c.valeur, {c.enonce, c.enonce, c.enonce, c.typed}, 2);
        answer(fromUtf8(c.typed));
        EXPECT_EQ(shows(kZeros), !c.point);
        EXPECT_EQ(shows("Bravo"), c.point);
        EXPECT_EQ(score(), c.point ? 1 : 0);
        EXPECT_EQ(visible("arret"), c.point);
        EXPECT_EQ(lineAt(90, 1), shown(fromUtf8(c.typed)));
    }
    // After 05 the pupil types the value again, over the same place.
    restart(3);
    play("click Commande1");
    pose("2+3", 5, {"2+3", "2+3", "2+3", "5"}, 2);
    answer(U"05");
    answer(U"5");
    EXPECT_FALSE(shows(kZeros));
    EXPECT_EQ(lineAt(90, 1), shown(U"5"));
    EXPECT_EQ(score(), 1);
}

// Right arrow or a character on the home screen opens level 1 and advances the cycle after the
// level's first question was made: that question starts one step later than generated.
TEST_F(BostnikScreens, KeyboardCycleOpensLevelOneAStepLater) {
    struct Case {
        const char* script;
        int decalage;
    } cases[] = {{"key Right", 1}, {"key a", 1}, {"click Commande1", 0}};
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(c.script) + " seed " + std::to_string(seed));
            restart(seed);
            play(c.script);
            ASSERT_EQ(screen(), "lignes2");
            const int generee = v().enonce.find(U'(') != Text::npos ? 1 : 2;
            EXPECT_EQ(v().etapeCourante, generee + c.decalage);
            answer(wrongValue());
            if (c.decalage == 1) {
                EXPECT_TRUE(shows(kProduits)) << "the products hint";
            }
        }
    }
}

// How the levels are left and what they start with when chosen again.
TEST_F(BostnikScreens, ExitsAndReloads) {
    struct Case {
        const char* name;
        const char* screen;
        std::set<QString> loaded;
        int score;
        const char* script;
    } cases[] = {
        // clang-format off
        {"level 1 left by Esc is unloaded", "lignes", {"lignes"}, 1,
         "click Commande1\nfinish\nkey Esc"},
        {"level 1 left by Esc, chosen again", "lignes2", {"lignes", "lignes2"}, 0,
         "click Commande1\nfinish\nkey Esc\nclick Commande1"},
        {"level 1 left by arret keeps its score", "lignes2", {"lignes", "lignes2"}, 1,
         "click Commande1\nfinish\nclick arret\nclick Commande1"},
        {"level 2 left by Esc stays loaded", "lignes3", {"lignes", "lignes3"}, 1,
         "click Commande2\nfinish\nkey Esc\nclick Commande2"},
        {"level 3 left by arret keeps its score", "lignes4", {"lignes", "lignes4"}, 1,
         "click Commande3\nfinish\nclick arret\nclick Commande3"},
        {"level 3 left by Esc stays loaded", "lignes4", {"lignes", "lignes4"}, 1,
         "click Commande3\nfinish\nkey Esc\nclick Commande3"},
        {"Esc on level 2 unloads level 3", "lignes", {"lignes", "lignes3"}, 1,
         "click Commande3\nfinish\nclick arret\nclick Commande2\nfinish\nkey Esc"},
        {"level 3 after level 2's Esc loads again at 0",
         "lignes4", {"lignes", "lignes3", "lignes4"}, 0,
         "click Commande3\nfinish\nclick arret\nclick Commande2\nfinish\nkey Esc\nclick Commande3"},
        {"a loaded level goes on with the shared score",
         "lignes4", {"lignes", "lignes2", "lignes4"}, 2,
         "click Commande3\nfinish\nclick arret\nclick Commande1\n"
         "finish\nkey Right\nfinish\nclick arret\nclick Commande3"},
        {"level 1 at ten points unloads and returns home", "lignes", {"lignes"}, 10,
         "click Commande1\nscore 9\nfinish\nkey Right"},
        {"level 2 at ten points unloads and returns home", "lignes", {"lignes"}, 10,
         "click Commande2\nscore 9\nfinish\nkey Enter"},
        {"level 2 still loaded, chosen at ten points", "lignes", {"lignes"}, 10,
         "click Commande2\nfinish\nclick arret\nclick Commande1\n"
         "score 9\nfinish\nkey Right\nclick Commande2"},
        {"level 3 at ten points opens Aurevoir", "Aurevoir", {"lignes", "lignes4", "Aurevoir"}, 10,
         "click Commande3\nscore 9\nfinish\nclick flèche"},
        {"level 3 still loaded, chosen at ten points",
         "Aurevoir", {"lignes", "lignes4", "Aurevoir"}, 10,
         "click Commande3\nfinish\nclick arret\nclick Commande1\n"
         "score 9\nfinish\nkey Right\nclick Commande3"},
        {"level 3 not loaded, chosen at ten points", "lignes4", {"lignes", "lignes4"}, 0,
         "click Commande1\nscore 9\nfinish\nkey Right\nclick Commande3"},
        {"the cycle starts again at level 1 after a level",
         "lignes2", {"lignes", "lignes2", "lignes4"}, 0,
         "click Commande3\nfinish\nclick arret\nkey Right"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart(3);
        play(c.script);
        EXPECT_EQ(screen(), q(c.screen));
        EXPECT_EQ(loaded(), c.loaded);
        EXPECT_EQ(score(), c.score);
        if (screen().startsWith("lignes") && screen() != "lignes") {
            EXPECT_FALSE(visible("arret")) << "a new question is asked";
        }
    }
}

TEST_F(BostnikScreens, EscWhileTypingNeverLeavesTheLevel) {
    for (const char* level : {"click Commande1", "click Commande2", "click Commande3"}) {
        SCOPED_TRACE(level);
        restart(3);
        play(level);
        const QString ecran = screen();
        play("key Esc");
        EXPECT_EQ(screen(), ecran);
        EXPECT_EQ(v().nbEssais, 0);
    }
}

} // namespace
