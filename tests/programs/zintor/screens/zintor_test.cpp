// Zintor driven through the player: the home screen's keyboard cycle, the squares line
// screen, the two guided value screens with their hints and revealed lines, and FIN.
#include <QJsonArray>
#include <gtest/gtest.h>

#include "programs/zintor/calcul_mental.h"
#include "programs/zintor/zintor.h"
#include "tests/screens/lignes_fixture.h"

namespace {
using namespace zintor;

const char* const kTrompes = "Tu te trompes, ";
const char* const kPuissances = "je calcule d'abord les puissances";
const char* const kParentheses = "je calcule d'abord les opérations entre parenthèses";
const char* const kPasDeCarres = " il n'y a pas de carrés ";
const char* const kZeros = " Bravo, il ne reste plus qu'à supprimer les 0 inutiles ";
const char* const kTermine = "je termine le calcul";

class ZintorScreens : public LignesFixture {
  protected:
    ZintorScreens() : LignesFixture("zintor") {}

    LineVariables& v() override { return static_cast<Zintor&>(p->program()).v; }
    zintor::CalculMental& calculMental() {
        return *p->app().find<zintor::CalculMental>(U"Pradvin");
    }
    int score() { return v().nbReussites; }

    // The runs printed at y in one colour, blanks kept, in the order they were printed.
    std::vector<QString> runsAt(double y, int colour) {
        std::vector<QString> s;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["y"].toDouble() == y && r["colour"].toInt(-1) == colour)
                s.push_back(r["text"].toString());
        }
        return s;
    }
    // The value of the current sub-question, right or one off.
    void right() { answer(v().valeurAttendue); }
    void wrong() { answer(v().valeurAttendue + 1); }
    void finishLine() {
        answer(v().etapes[4]);
        ASSERT_TRUE(visible("arret")) << "the final value was not taken";
    }
    bool ended() { return p->dump()["ended"].toBool(); }
};

// ---- accueil ----

TEST_F(ZintorScreens, HomeKeysFollowTheCycleAndEscLeaves) {
    const struct {
        const char* line;
        int index; // etapeCourante before the key
        const char* opens;
        int apres;
    } cas[] = {
        {"key Right", 1, "intro", 2},  {"key Enter", 1, "intro", 2},
        {"key Space", 1, "intro", 2},  {"type q", 1, "intro", 2},
        {"key Left", 1, "accueil", 1}, {"key Up", 1, "accueil", 1},
        {"key Down", 1, "accueil", 1}, {"key Right", 2, "Pradvin", 3},
        {"key Esc", 2, "Aurevoir", 2}, {"key Right", 6, "accueil", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.index));
        restart(1);
        v().etapeCourante = c.index;
        p->script(c.line);
        EXPECT_EQ(screen(), q(c.opens));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

TEST_F(ZintorScreens, TheFourthStepOfTheCycleEndsTheProgramWithoutGoodbye) {
    v().etapeCourante = 4;
    p->script("key Right");
    EXPECT_TRUE(ended());
    EXPECT_FALSE(p->app().find(U"Aurevoir"));
}

// Opened by the cycle, intro numbers its first sub-question 1 and the cycle makes it 2: the
// exercise goes on with sub-question 3 and cannot earn a point; then the cycle resumes at
// lignes, whose score box sends it back to intro.
TEST_F(ZintorScreens, KeyboardCycleThroughIntroThenLignes) {
    restart(1);
    p->script("key Right");
    ASSERT_EQ(screen(), "intro");
    EXPECT_EQ(v().etapeCourante, 2);
    right();
    EXPECT_EQ(v().etapeCourante, 3);
    EXPECT_EQ(v().ligneReponse, 180);
    right();
    EXPECT_TRUE(visible("arret"));
    EXPECT_FALSE(shows("Bravo"));
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_EQ(v().etapeCourante, 3) << "the score box leaves the sub-question number";

    p->script("key Esc");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_FALSE(loaded().count("intro"));
    p->script("key Right");
    ASSERT_EQ(screen(), "lignes");
    finishLine();
    EXPECT_EQ(v().etapeCourante, 1);
    p->script("click arret\nkey Right");
    EXPECT_EQ(screen(), "intro");
}

TEST_F(ZintorScreens, ButtonsOpenTheirScreensWithoutTouchingTheCycle) {
    const struct {
        const char* bouton;
        const char* ecran;
    } cas[] = {{"Commande1", "intro"},
               {"Commande2", "Pradvin"},
               {"Commande3", "lignes"},
               {"Commande4", "Aurevoir"}};
    for (const auto& c : cas) {
        restart(1);
        p->script(std::string("click ") + c.bouton);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_TRUE(loaded().count("accueil")) << "the home stays loaded under " << c.ecran;
    }
}

// ---- lignes ----

// At the steps before the products "²" follows a digit or a bracket; afterwards it is refused
// with a message.
TEST_F(ZintorScreens, SquareKeyInTheLineEditor) {
    const struct {
        int etape;
        const char* typed;
        const char32_t* kept;
        bool message;
    } cas[] = {
        {1, "7²", U"7²", false},  {2, "12²", U"12²", false}, {1, "(2+5)²", U"(2+5)²", false},
        {2, "7x²", U"7x", false}, {2, "7+²", U"7+", false},  {2, "7-²", U"7-", false},
        {1, "(²", U"(", false},   {2, "7²²", U"7²", false},  {2, "7²5", U"7²", false},
        {2, "²", U"", false},     {3, "7²", U"7", true},     {4, "7²", U"7", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.typed);
        restart(1);
        p->script("click Commande3");
        v().etapeCourante = c.etape;
        p->script(std::string("type ") + c.typed);
        EXPECT_EQ(toUtf8(v().reponse), toUtf8(c.kept));
        EXPECT_EQ(shows(kPasDeCarres), c.message);
    }
}

TEST_F(ZintorScreens, BackspaceOverASquareKeepsTheDigitsOfItsNumber) {
    p->script("click Commande3");
    v().etapeCourante = 2;
    p->script("type 12²\nkey Backspace\ntype 34");
    EXPECT_EQ(toUtf8(v().reponse), "123");
}

// A wrong first line gets the hint of the question's step, the powers step included, and the
// next key shows that step's line in red. Opened by the cycle, the question starts one step on.
TEST_F(ZintorScreens, WrongFirstLineGetsTheHintAndLineOfItsStep) {
    const struct {
        const char* quoi;
        std::uint64_t seed;
        const char* ouvre;
        int etape;
        const char* hint;
        const char32_t* correction;
        bool fini; // the correction is the value: "  Correction  " and the score box
    } cas[] = {
        {"8x1², button", 1, "click Commande3", 2, kPuissances, U"8x1", false},
        {"(3x6)², button", 2, "click Commande3", 1, kParentheses, U"18²", false},
        {"(3x6)², cycle", 2, "key Right", 2, kPuissances, U"324", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        restart(c.seed);
        v().etapeCourante = 3;
        p->script(c.ouvre);
        ASSERT_EQ(screen(), "lignes");
        EXPECT_EQ(v().etapeCourante, c.etape);
        answer(v().valeurAttendue + 1);
        EXPECT_TRUE(shows(kTrompes));
        EXPECT_TRUE(shows(c.hint));
        p->script("key 1");
        EXPECT_EQ(lineAt(90, 12), shown(c.correction));
        if (c.fini) {
            EXPECT_EQ(titre(), q("  Correction  "));
            EXPECT_TRUE(visible("arret"));
        } else {
            EXPECT_EQ(lineAt(120, 1), shown(U"?"));
        }
        EXPECT_EQ(score(), 0);
    }
}

TEST_F(ZintorScreens, LignesExitsSetTheScoreToZero) {
    const struct {
        const char* sortie;
        bool decharge;
    } cas[] = {{"click arret", false}, {"key Esc", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sortie);
        restart(1);
        p->script("click Commande3");
        v().nbReussites = 5;
        finishLine();
        EXPECT_EQ(score(), 6);
        p->script(c.sortie);
        EXPECT_EQ(screen(), "accueil");
        EXPECT_EQ(score(), 0);
        EXPECT_EQ(loaded().count("lignes") == 0, c.decharge);
        p->script("click Commande3");
        EXPECT_EQ(score(), 0);
        EXPECT_FALSE(visible("arret")) << "a new question";
    }
}

// Ten points show FIN over lignes; its Load and any key there set the score to 0, and only the
// arrow, the Right arrow, Enter and Esc go home, where lignes starts again at 0.
TEST_F(ZintorScreens, TenPointsShowFinWhichResetsTheScore) {
    const struct {
        const char* line;
        bool rentre;
    } cas[] = {{"type a", false},
               {"key Right", true},
               {"key Enter", true},
               {"key Esc", true},
               {"click flèche", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.line);
        restart(1);
        p->script("click Commande3");
        v().nbReussites = 9;
        finishLine();
        p->script("key Right");
        ASSERT_EQ(screen(), "FIN");
        EXPECT_TRUE(loaded().count("lignes"));
        EXPECT_EQ(control("Etiquette1")["text"].toString(),
                  q("Tu as passé ce niveau avec succés "));
        EXPECT_EQ(score(), 0) << "FIN's Load";
        v().nbReussites = 10;
        p->script(c.line);
        EXPECT_EQ(score(), 0);
        EXPECT_EQ(screen(), c.rentre ? "accueil" : "FIN");
    }
    p->script("click Commande3");
    EXPECT_EQ(screen(), "lignes");
    EXPECT_EQ(score(), 0);
    EXPECT_FALSE(visible("arret"));
}

// ---- Pradvin (mental calculation) ----

// Seed 1: C = 8 and M = 1. Each wrong value earns the hint of the lines revealed so far; the
// next key reveals one more line in light red, the value itself last.
TEST_F(ZintorScreens, CalculMentalHintsThenRevealedLines) {
    restart(1);
    p->script("click Commande2");
    EXPECT_EQ(titre(), q("  Calcule  pour  C = 8 et M = 1"));
    EXPECT_EQ(runsAt(100, 1), (std::vector<QString>{"   C + M² ", " =  ?"}));
    const char* hints[] = {" je remplace les lettres par leur valeur",
                           "calcule d'abord les puissances", kTermine};
    const std::vector<QString> lignes[] = {
        {"8 + 1²"}, {"8 + 1²", "8 +  1"}, {"8 + 1²", "8 +  1", " 9"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        answer(5);
        EXPECT_TRUE(shows(kTrompes));
        EXPECT_TRUE(shows(hints[k]));
        EXPECT_EQ(runsAt(100, 1).back(), "5") << "the wrong value stays, without \" ?\"";
        p->script("key 1");
        EXPECT_FALSE(shows(kTrompes));
        EXPECT_EQ(runsAt(100, 12), lignes[k]);
        if (k < 2) {
            EXPECT_EQ(runsAt(100, 1).back(), " = ?");
        }
    }
    // The value revealed, the next sub-question follows on the next line.
    EXPECT_EQ(runsAt(140, 1), (std::vector<QString>{"( C + M)²", " =  ?"}));
    answer(81);
    EXPECT_EQ(runsAt(180, 1), (std::vector<QString>{"  C² + M² ", " =  ?"}));
    answer(65);
    EXPECT_TRUE(visible("arret"));
    EXPECT_FALSE(shows("Bravo"));
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_EQ(calculMental().nbPoints, 0);
}

TEST_F(ZintorScreens, CalculMentalLetterKeysAndUselessZero) {
    restart(1);
    p->script("click Commande2\ntype C");
    EXPECT_TRUE(shows(" je remplace les lettres par leur valeur"));
    p->script("type M");
    EXPECT_FALSE(shows(" je remplace les lettres par leur valeur"));
    EXPECT_TRUE(v().reponse.empty());
    answer(9);
    // (C + M)² = 81: with a useless zero the pupil types the value again, all its digits.
    answer(U"081");
    EXPECT_TRUE(shows(kZeros));
    EXPECT_EQ(calculMental().numeroQuestion, 2);
    answer(81);
    EXPECT_EQ(calculMental().numeroQuestion, 3);
}

// Pradvin keeps its score in its own fields: the program's score and step are left alone.
TEST_F(ZintorScreens, CalculMentalScoreAndExits) {
    const struct {
        const char* sortie;
        int points; // before the exercise
        const char* ecran;
        bool charge;
    } cas[] = {{"click arret", 4, "accueil", true},
               {"key Esc", 4, "accueil", false},
               {"key Right", 9, "FIN", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sortie);
        restart(1);
        v().nbReussites = 7;
        v().etapeCourante = 2;
        p->script("click Commande2");
        calculMental().nbPoints = c.points;
        for (int k = 0; k < 3; ++k)
            right();
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(calculMental().nbPoints, c.points + 1);
        EXPECT_TRUE(shows((" Score = " + std::to_string(c.points + 1)).c_str()));
        EXPECT_EQ(v().etapeCourante, 2);
        p->script(c.sortie);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(loaded().count("Pradvin") == 1, c.charge);
        if (c.charge) {
            EXPECT_EQ(calculMental().nbPoints, 0);
        }
        if (std::string(c.ecran) != "FIN") {
            EXPECT_EQ(score(), 7);
        }
    }
}

// ---- intro ----

// Seed 1: C = 4. Sub-question 1 reveals two lines, sub-question 2 three.
TEST_F(ZintorScreens, IntroHintsThenRevealedLines) {
    restart(1);
    p->script("click Commande1");
    EXPECT_EQ(titre(), q("  Calcule  pour  C = 4"));
    EXPECT_EQ(runsAt(100, 1), (std::vector<QString>{" 2 + C", " =  ?"}));
    const struct {
        double y;
        const char* hint;
        std::vector<QString> lignes;
    } pas[] = {
        {100, "je remplace  C  par  4", {"2 + 4"}},
        {100, kTermine, {"2 + 4", " 6"}},
        {140, "il s'agit d'une multiplication", {"2 x C"}},
        {140, "je remplace  C  par  4", {"2 x C", "2 x 4"}},
        {140, kTermine, {"2 x C", "2 x 4", " 8"}},
    };
    for (const auto& s : pas) {
        SCOPED_TRACE(s.hint);
        wrong();
        EXPECT_TRUE(shows(s.hint));
        p->script("key Space");
        EXPECT_EQ(runsAt(s.y, 12), s.lignes);
    }
    EXPECT_EQ(runsAt(180, 1), (std::vector<QString>{"    C ² ", " =  ?"}));
    p->script("type C");
    EXPECT_TRUE(shows("il s'agit d'une multiplication"));
    right();
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_EQ(score(), 0);
}

TEST_F(ZintorScreens, IntroNegativeValuesAreBracketedInTheLines) {
    restart(1);
    p->script("click Commande1");
    for (int k = 0; k < 3; ++k)
        right();
    v().nbReussites = 5;
    p->script("key Right");
    const int val = v().valeurLettre;
    ASSERT_LE(val, -3);
    ASSERT_GE(val, -5);
    const std::string lettre = toUtf8(titre().toStdU32String().substr(17, 1));
    const std::string n = std::to_string(-val);
    EXPECT_EQ(titre(), q(("  Calcule  pour  " + lettre + " = - " + n).c_str()));
    wrong();
    EXPECT_TRUE(shows(("je remplace  " + lettre + "  par  (- " + n + ")").c_str()));
    p->script("key Space");
    EXPECT_EQ(runsAt(100, 12), std::vector<QString>{q(("2 + (- " + n + ")").c_str())});
}

TEST_F(ZintorScreens, IntroScoreAndExits) {
    const struct {
        const char* sortie;
        int avant;
        const char* ecran;
        bool charge;
    } cas[] = {{"click arret", 4, "accueil", true},
               {"key Esc", 4, "accueil", false},
               {"key Right", 9, "FIN", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sortie);
        restart(1);
        p->script("click Commande1");
        v().nbReussites = c.avant;
        for (int k = 0; k < 3; ++k)
            right();
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(score(), c.avant + 1);
        p->script(c.sortie);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(loaded().count("intro") == 1, c.charge);
        if (std::string(c.ecran) != "FIN") {
            EXPECT_EQ(score(), 0);
        }
        EXPECT_EQ(v().etapeCourante, 3);
    }
}

// Left loaded at the end of an exercise, intro goes on with the sub-question after the one
// etapeCourante names when it is shown again (after lignes, 1: sub-question 2 of the same
// exercise); any number outside 1 and 2 starts a new exercise on a cleared surface.
TEST_F(ZintorScreens, IntroShownAgainGoesOnOrStartsAfresh) {
    const struct {
        int laisse; // etapeCourante when intro is shown again
        int sousQuestion;
        bool memeExercice;
    } cas[] = {{1, 2, true},  {2, 3, true},  {3, 1, false}, {0, 1, false},
               {4, 1, false}, {9, 1, false}, {-2, 1, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.laisse);
        restart(1);
        p->script("click Commande1");
        for (int k = 0; k < 3; ++k)
            right();
        const QString titreAvant = titre();
        p->script("click arret");
        v().etapeCourante = c.laisse;
        p->script("click Commande1");
        EXPECT_EQ(v().etapeCourante, c.sousQuestion);
        EXPECT_EQ(v().ligneReponse, 60 + 40 * c.sousQuestion);
        EXPECT_FALSE(visible("arret"));
        EXPECT_EQ(runsAt(180, 1).empty(), !c.memeExercice) << "cleared or not";
        if (c.memeExercice) {
            EXPECT_EQ(titre(), titreAvant);
            EXPECT_EQ(runsAt(100, 1).front(), " 2 + C");
        }
    }
}

} // namespace
