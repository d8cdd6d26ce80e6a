// Mobrek driven through the player: the rules screen, the step editor, each step's points and
// message, the eye, a finished word, the keys that move on, and the way back to the rules.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

#include "programs/mobrek/gobelu.h"
#include "programs/mobrek/mobrek.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace mobrek;

// A board: the glutton's cell and the cell of each letter of the word.
Plateau plateau(const Text& mot, int glouton, std::vector<int> cellules) {
    Plateau p;
    p.caseGlouton = glouton;
    p.cases[glouton].assign(1, U' ');
    for (size_t i = 0; i < mot.size(); ++i) {
        p.cases[cellules[i]] = Text(1, mot[i]);
        p.caseLettre[i] = cellules[i];
    }
    return p;
}

constexpr int kCube = 12, kUn = 1;

class MobrekScreens : public ::testing::Test, protected LectureEcran {
  protected:
    MobrekScreens() { p = std::make_unique<Player>(makeProgram("mobrek"), 11); }

    AlgebraVariables& v() { return static_cast<Mobrek&>(p->program()).v; }
    Gobelu& jeu() { return *p->app().find<Gobelu>(U"Gobelu1"); }
    bool loaded(const char* name) { return p->dump()["loaded"].toArray().contains(q(name)); }
    int points() { return v().nbReussites; }

    // The game on a chosen board, at these points.
    void joue(int numero, const Plateau& b, int pts = 10) {
        p->script("click flèche");
        v().nbReussites = pts;
        jeu().placeMot(numero, b);
    }
    // "cube" with the glutton on 0: c at +3, u at -5, b at +7, e at -8.
    void cube() { joue(kCube, plateau(U"cube", 10, {13, 5, 17, 2})); }
};

// ---- intro_Gobelu ----

TEST_F(MobrekScreens, RulesShowTheirTextsAndOnlyTheArrowsAct) {
    EXPECT_EQ(screen(), q("intro_Gobelu"));
    const struct {
        const char* nom;
        const char* texte;
    } textes[] = {
        {"Label12", "Mode  d'empoi"},
        {"Label2",
         "Pour cela, il faut que le  glouton mange toutes les lettres dans le bon ordre."},
        {"Label5", "Si on ne trouve pas la lettre suivante, on peut  cliquer sur l'oeil pour la "
                   "visualiser."},
        {"Label10", "- Si la lettre n'est pas correcte, on ne perd pas de points,     sauf si on "
                    "a cliqué sur l'oeil, on perd alors 2 points"},
        {"Label11", "- Attention, si on sort du cadre,  on perd 5 points"},
        {"Label13", "La partie se termine à partir de 100 points"},
    };
    for (const auto& t : textes)
        EXPECT_EQ(control(t.nom)["text"].toString(), q(t.texte)) << t.nom;
    p->script("key Right\nkey Enter\nkey Esc\ntype a-3");
    EXPECT_EQ(screen(), q("intro_Gobelu"));
    EXPECT_FALSE(loaded("Gobelu1"));
    p->script("click arret");
    EXPECT_EQ(screen(), q("Aurevoir"));
    EXPECT_TRUE(loaded("intro_Gobelu"));
}

// ---- Gobelu1: the step editor ----

TEST_F(MobrekScreens, StepEditorRefusesZeroAfterTheSignAndExplains) {
    cube();
    EXPECT_EQ(control("titre")["text"].toString(), q("Les  nombres  relatifs"));
    EXPECT_TRUE(shows("Déplacement = ", 350, 1, 400));
    EXPECT_TRUE(shows("?", 350, 1, 560));
    p->script("type +0");
    EXPECT_EQ(toUtf8(v().reponse), "+");
    EXPECT_TRUE(visible("Gob1"));
    EXPECT_FALSE(visible("Gob3"));
    p->script("key Backspace\ntype -0");
    EXPECT_EQ(toUtf8(v().reponse), "-");
    EXPECT_TRUE(visible("Gob2"));
    EXPECT_FALSE(visible("Gob1"));
    p->script("key Backspace");
    EXPECT_TRUE(visible("Gob3"));
    EXPECT_FALSE(visible("Gob2"));
    p->script("type +10");
    EXPECT_EQ(toUtf8(v().reponse), "+10");
    EXPECT_TRUE(shows("+10", 350, 1, 560));
    EXPECT_TRUE(shows(" ?", 350, 1));

    const struct {
        const char* touche;
        const char* message;
    } messages[] = {{"7", "n'oublie pas le signe"}, {"x", " le déplacement est un nombre relatif"}};
    for (const auto& m : messages) {
        p->script("key Backspace\nkey Backspace\nkey Backspace");
        p->script(std::string("type ") + m.touche);
        EXPECT_TRUE(shows(m.message, 440, 15)) << m.touche;
        EXPECT_EQ(toUtf8(v().reponse), "");
    }
    p->script("type +");
    EXPECT_FALSE(shows("n'oublie pas le signe"));
    EXPECT_FALSE(shows(" le déplacement est un nombre relatif"));
}

// ---- Gobelu1: the steps ----

TEST_F(MobrekScreens, EachStepGivesOrTakesItsPoints) {
    const struct {
        const char* nom;
        int glouton;
        const char* pas;
        bool oeil;
        int points;
        const char* message;
        bool mange;
    } cas[] = {
        {"next letter", 10, "+3", false, 12, "Bravo, continue", true},
        {"next letter after the eye", 10, "+3", true, 11, "Bravo, continue", true},
        {"another letter", 10, "-5", false, 10, "ce n'est pas la bonne lettre", false},
        {"another letter after the eye", 10, "-5", true, 8, "ce n'est pas la bonne lettre", false},
        {"empty cell", 10, "+1", false, 8, "il n'y a pas de lettre", false},
        {"off the board", 10, "+99", false, 5, "tu es sorti du cadre", false},
        {"+20 from cell 0", 0, "+20", false, 12, "Bravo, continue", true},
        {"-1 from cell 0", 0, "-1", false, 5, "tu es sorti du cadre", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p = std::make_unique<Player>(makeProgram("mobrek"), 11);
        const int cellule = c.glouton == 0 ? 20 : 13;
        joue(kCube, plateau(U"cube", c.glouton, {cellule, 5, 17, 2}));
        if (c.oeil) p->script("down Oeil 5 5\nup Oeil 5 5");
        p->script(std::string("type ") + c.pas + "\nkey Enter");
        EXPECT_EQ(points(), c.points);
        EXPECT_TRUE(shows(c.message, 440, 15));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));
        EXPECT_EQ(jeu().etiquette(cellule).visible.get(), !c.mange);
        const int x = 126 + 36 * (c.mange ? cellule : c.glouton);
        EXPECT_EQ(jeu().xGlouton, x);
        EXPECT_EQ(control("Gob3")["left"].toDouble(), x - 15);
        EXPECT_EQ(toUtf8(jeu().motForme), c.mange ? "c" : "");
        if (c.mange) {
            EXPECT_TRUE(shows("c", 200, 2, jeu().xMot));
        }
        // The step's label in blue under the arrow, off the board too.
        const bool dehors = std::string(c.message) == "tu es sorti du cadre";
        EXPECT_TRUE(dehors ? shows(c.pas, 350, 1, 560) : shows(c.pas, 160, 1));
    }
}

TEST_F(MobrekScreens, TheEyeShowsTheNextLetterWhilePressed) {
    cube();
    p->script("type +3\nkey Enter\nkey Right");
    ASSERT_EQ(toUtf8(jeu().motForme), "c");
    EXPECT_EQ(jeu().oeilUtilise, 0);
    p->script("down Oeil 5 5");
    EXPECT_TRUE(shows("c", 200, 2, jeu().xMot));
    EXPECT_TRUE(shows("u", 200, 12));
    EXPECT_EQ(jeu().oeilUtilise, 1);
    p->script("up Oeil 5 5");
    EXPECT_FALSE(shows("u", 200, 12));
    EXPECT_TRUE(shows("c", 200, 2, jeu().xMot));
    // The eye counts for the step being typed only.
    p->script("type -8\nkey Enter");
    EXPECT_EQ(points(), 12 + 1);
}

TEST_F(MobrekScreens, AFinishedWordEndsOnBravoAndEnterMovesOnOnce) {
    joue(kUn, plateau(U"un", 10, {12, 8}));
    EXPECT_EQ(control("aide")["text"].toString(), q("Nombre solitaire"));
    p->script("type +2\nkey Enter");
    EXPECT_EQ(points(), 12);
    // Enter moves on to the prompt, then reaches the editor with an empty step: no step.
    p->script("key Enter");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(toUtf8(v().reponse), "");
    EXPECT_EQ(points(), 12);
    EXPECT_TRUE(shows("Déplacement = ", 350, 1, 400));
    p->script("type -4\nkey Enter");
    EXPECT_EQ(toUtf8(jeu().motForme), "un");
    EXPECT_TRUE(shows(" Bravo", 393, 15));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    EXPECT_FALSE(visible("Oeil"));
    EXPECT_TRUE(visible("Gob4"));
    EXPECT_TRUE(shows(" Score = 14", 442, 15));
    p->script("click flèche");
    EXPECT_EQ(screen(), q("Gobelu1"));
    EXPECT_NE(jeu().motCourant, kUn);
    EXPECT_FALSE(visible("arret"));
}

// The word goes on past 100 points; the next word is the goodbye screen.
TEST_F(MobrekScreens, HundredPointsEndTheGameOnTheNextWord) {
    joue(kCube, plateau(U"cube", 10, {13, 5, 17, 2}), 97);
    for (const char* pas : {"+3", "-8", "+12", "-15"}) {
        p->script(std::string("type ") + pas + "\nkey Enter");
        EXPECT_TRUE(p->app().fautes().empty()) << p->app().fautes().front();
        if (!visible("arret")) p->script("key Right");
    }
    EXPECT_EQ(points(), 105);
    EXPECT_TRUE(shows(" Bravo"));
    p->script("key Enter");
    EXPECT_EQ(screen(), q("Aurevoir"));
    EXPECT_FALSE(loaded("Gobelu1"));
    EXPECT_TRUE(loaded("intro_Gobelu"));
}

TEST_F(MobrekScreens, EscGoesBackToTheRulesAndANewGameStartsAtZero) {
    joue(kCube, plateau(U"cube", 10, {13, 5, 17, 2}), 50);
    p->script("key Esc");
    EXPECT_EQ(screen(), q("intro_Gobelu"));
    EXPECT_FALSE(loaded("Gobelu1"));
    p->script("click flèche");
    EXPECT_EQ(screen(), q("Gobelu1"));
    EXPECT_EQ(points(), 0);
    EXPECT_GE(jeu().motCourant, 1);
    EXPECT_LE(jeu().motCourant, 22);
    EXPECT_TRUE(shows(" Score = 0", 442, 15));
}

// Right steps only, from the rules: words of every band, each ended on " Bravo", until the
// word after 100 points opens the goodbye screen.
TEST_F(MobrekScreens, RightStepsPlayAGameThroughToTheGoodbye) {
    p->script("click flèche");
    int dernierMot = 0;
    for (int pas = 0; pas < 1000 && screen() == q("Gobelu1"); ++pas) {
        const auto lignes = jeu().lignesReponseJuste();
        ASSERT_FALSE(lignes.empty()) << "no right step on " << toUtf8(jeu().mot());
        const int avant = points();
        for (const auto& l : lignes)
            p->script(l);
        ASSERT_EQ(points(), avant + 2);
        if (visible("arret")) {
            ASSERT_TRUE(shows(" Bravo"));
            dernierMot = jeu().motCourant;
        }
        p->script("key Right");
    }
    EXPECT_EQ(screen(), q("Aurevoir"));
    EXPECT_GE(points(), 100);
    EXPECT_GE(dernierMot, 122) << "the last word comes from the last band";
}

// Over many seeded games: the letters on distinct shown cells spell the word, never on the
// glutton's, the hint is the word's and Shape2 is centred on x 486.
TEST_F(MobrekScreens, EachNewWordIsLaidOutFairly) {
    p->script("click flèche");
    for (int i = 0; i < 200; ++i) {
        Gobelu& g = jeu();
        SCOPED_TRACE(toUtf8(g.mot()));
        const int glouton = (g.xGlouton - 126) / 36;
        EXPECT_EQ(toUtf8(g.etiquette(glouton).caption()), " ");
        std::multiset<Text> lettres, attendues;
        for (int k = 0; k < kNombreCases; ++k)
            if (k != glouton && !g.etiquette(k).caption().empty()) {
                EXPECT_TRUE(g.etiquette(k).visible.get());
                lettres.insert(g.etiquette(k).caption());
            }
        for (char32_t c : g.mot())
            attendues.insert(Text(1, c));
        EXPECT_EQ(lettres, attendues);
        EXPECT_EQ(g.aide.caption(), g.indices[g.motCourant]);
        EXPECT_NEAR(g.Shape2.left + g.Shape2.width / 2, 486, 0.5);
        EXPECT_GE(g.motCourant, 1);
        EXPECT_LE(g.motCourant, 22);
        p->script("key Esc\nclick flèche");
    }
}

} // namespace
