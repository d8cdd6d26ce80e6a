// Orlume's screens driven through the player: the line prefixes, the substitution step and its
// hint, corrections, the spared scores, the exits, the "²" key and the home's keyboard cycle.
#include <gtest/gtest.h>

#include "programs/orlume/ecran_formule.h"
#include "programs/orlume/orlume.h"
#include "tests/screens/lignes_fixture.h"

namespace {
using namespace orlume;

const char* const kContinue = "  c'est bien, continue ton calcul ";
const char* const kTrompes = "Tu te trompes, ";
const char* const kParentheses = "je vais effectuer les opérations entre parenthèses";
const char* const kCarres = " il n'y a pas de carrés ";

// The question the fixed formule1 asks: F(a) = the formula, for a given value.
Text gFormule;
long long gValeur = 0;

LineQuestion questionFixe(int, Random&) {
    return questionDeLigne(questionFonction(gFormule, U"F", U"a", gValeur));
}

class OrlumeFixe : public Orlume {
  public:
    void registerScreens(App& app) override {
        Orlume::registerScreens(app);
        app.registerScreen(U"formule1", [this](App& a) {
            return std::make_unique<EcranFormule>(a, U"formule1", v, questionFixe, false);
        });
    }
};

class OrlumeScreens : public LignesFixture {
  protected:
    OrlumeScreens() : LignesFixture("orlume") {}

    LineVariables& v() override { return static_cast<Orlume&>(p->program()).v; }

    // formule1 opened by its button on F(a) = formule (with its "x") for a = valeur.
    void pose(const char* formule, long long valeur) {
        gFormule = fromUtf8(formule);
        gValeur = valeur;
        p = std::make_unique<Player>(std::make_unique<OrlumeFixe>(), 3);
        p->script("click Commande1");
    }

    // The run that starts the line at y: its prefix and first character.
    QString debutLigne(double y) {
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["x"].toDouble() == 140 && r["y"].toDouble() == y) return r["text"].toString();
        }
        return {};
    }
    int score() { return v().nbReussites; }
    void finitLaQuestion() {
        answer(v().etapes[5]);
        ASSERT_TRUE(visible("arret")) << toUtf8(v().enonce) << " = " << toUtf8(v().etapes[5]);
    }
};

TEST_F(OrlumeScreens, QuestionLineNamesTheLetterAnswerLinesTheValue) {
    const struct {
        long long valeur;
        const char* reponse; // prefix of the answer lines
    } cas[] = {{4, "F( 4) = "}, {-4, "F(-4) = "}, {0, "F( 0) = "}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        pose("3x(2+a)", c.valeur);
        EXPECT_EQ(debutLigne(60), q("F(a) = 3"));
        EXPECT_EQ(lineAt(60, 1), q("F(a)=3(2+a)"));
        EXPECT_EQ(debutLigne(90), q(c.reponse));
        answer(v().etapes[1]);
        EXPECT_TRUE(debutLigne(90).startsWith(q(c.reponse)));
        EXPECT_EQ(debutLigne(120), q(c.reponse));
    }
}

// The letter is never written; at step 0 it shows the hint of the substitution.
TEST_F(OrlumeScreens, TheLetterAtStepZeroShowsTheSubstitutionHint) {
    const struct {
        long long valeur;
        const char* aide;
    } cas[] = {{4, "remplace  a  par  4"}, {-4, "remplace  a  par  (-4)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        pose("3x(2+a)", c.valeur);
        p->script("type a");
        EXPECT_TRUE(shows(c.aide));
        EXPECT_EQ(v().reponse, U"");
        p->script("type 3xa");
        EXPECT_EQ(v().reponse, U"3x");
        EXPECT_TRUE(shows(c.aide));
        EXPECT_EQ(lineAt(90, 1), q("F(") + QString::number(c.valeur) + q(")=3x?"));

        answer(U"(2+(" + fromUtf8(std::to_string(c.valeur)) + U"))");
        EXPECT_EQ(v().etapeCourante, 1);
        p->script("type a");
        EXPECT_FALSE(shows(c.aide));
        EXPECT_EQ(v().reponse, U"");
    }
}

// The hint of a wrong line is the one of its step, the substitution included; the next key
// shows etapes(step + 1) in light red. The correction goes back to the brackets step only
// while its first bracket holds more than two characters.
TEST_F(OrlumeScreens, WrongLineShowsTheHintOfItsStepThenTheNextLineInRed) {
    const struct {
        const char* formule;
        long long valeur;
        int etape; // the step of the wrong line
        const char* aide;
        const char* correction;
        int etapeApres;
    } cas[] = {
        {"3x(2+a)", 4, 0, "remplace  a  par  4", "F(4)=3x(2+4)", 1},
        {"3x(2+a)", -4, 0, "remplace  a  par  (-4)", "F(-4)=3x(2+(-4))", 1},
        {"3xa-5xa", -4, 0, "remplace  a  par  (-4)", "F(-4)=3x(-4)-5x(-4)", 3},
        {"3x(2+a)", 4, 1, kParentheses, "F(4)=3x6", 3},
        {"3x(a+2)²", 4, 2, "je vais calculer les puissances", "F(4)=3x36", 3},
        {"3xa-5xa", 4, 3, "je vais effectuer les multiplications", "F(4)=12-20", 4},
        {"3xa-5xa", 4, 4, "je vais terminer le calcul", "F(4)=-8", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.formule) + " at step " + std::to_string(c.etape));
        pose(c.formule, c.valeur);
        v().etapeCourante = c.etape;
        answer(v().etapes[5] + U"+1");
        EXPECT_TRUE(shows(kTrompes));
        EXPECT_TRUE(shows(c.aide));
        EXPECT_EQ(lineAt(90, 1), q("F(") + QString::number(c.valeur) + q(")=") +
                                     QString::fromStdString(toUtf8(v().etapes[5])) + q("+1"));
        p->script("type 7");
        EXPECT_FALSE(shows(kTrompes));
        EXPECT_EQ(lineAt(90, 12), q(c.correction));
        EXPECT_EQ(v().etapeCourante, c.etapeApres);
        EXPECT_EQ(visible("arret"), c.etapeApres == 0);
        if (c.etapeApres != 0) {
            EXPECT_TRUE(lineAt(120, 1).endsWith(q(")=?")));
        }
    }
}

TEST_F(OrlumeScreens, AWrongLineSparesTheScoresZeroAndFive) {
    const struct { int avant, apres; } cas[] = {{0, 0}, {1, 0}, {4, 3}, {5, 5}, {6, 5}, {9, 8}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        pose("3x(2+a)", 4);
        v().nbReussites = c.avant;
        answer(U"17");
        EXPECT_EQ(score(), c.apres);
        EXPECT_TRUE(shows(kTrompes));
    }
}

// Esc while typing gives the step up without a point off, down to the last correction; Esc
// with the arrows shown goes home with the score at 0 and leaves the screen loaded.
TEST_F(OrlumeScreens, EscGivesUpEachStepDownToTheCorrectionThenGoesHome) {
    pose("3x(2+a)", 4);
    v().nbReussites = 4;
    p->script("type 3x(");
    p->script("key Esc");
    EXPECT_EQ(lineAt(90, 12), q("F(4)=3x(2+4)"));
    EXPECT_FALSE(shows(kTrompes));
    EXPECT_EQ(v().reponse, U"");
    p->script("key Esc");
    EXPECT_EQ(lineAt(120, 12), q("F(4)=3x6"));
    EXPECT_EQ(titre(), q("  Calcule  F  pour  a = 4"));
    p->script("key Esc");
    EXPECT_EQ(lineAt(150, 12), q("F(4)=18"));
    EXPECT_EQ(titre(), q("  Correction  "));
    EXPECT_TRUE(shows(" Score = 4"));
    EXPECT_FALSE(shows("Bravo"));
    EXPECT_TRUE(visible("arret"));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_EQ(score(), 4);

    p->script("key Esc");
    EXPECT_EQ(screen(), q("accueil"));
    EXPECT_EQ(score(), 0);
    EXPECT_TRUE(loaded().count(q("formule1")));
}

TEST_F(OrlumeScreens, TheSquareKeyOnTheSecondDegreeOnlyAndBeforeTheProducts) {
    const struct {
        const char* bouton;
        int etape;
        const char* ligne; // what is left of 3²
        bool refuse;       // with " il n'y a pas de carrés "
    } cas[] = {{"Commande2", 0, "3²", false}, {"Commande2", 2, "3²", false},
               {"Commande2", 3, "3", true},   {"Commande2", 4, "3", true},
               {"Commande1", 0, "3", false},  {"Commande1", 2, "3", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.bouton) + " at step " + std::to_string(c.etape));
        restart(3);
        p->script(std::string("click ") + c.bouton);
        v().etapeCourante = c.etape;
        p->script("type 3²");
        EXPECT_EQ(QString::fromStdString(toUtf8(v().reponse)), q(c.ligne));
        EXPECT_EQ(shows(kCarres), c.refuse);
    }
}

// A right line is judged by its value alone; its step is read from what it still holds.
TEST_F(OrlumeScreens, RightLinesMoveToTheStepOfWhatTheyHold) {
    const struct {
        const char* ligne;
        int etape;
        bool fini;
    } cas[] = {{"3x(2+4)", 1, false}, {"3x6", 3, false}, {"10+8", 4, false},
               {"18+0", 4, false},    {"18", 0, true},   {"018", 0, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        pose("3x(2+a)", 4);
        answer(fromUtf8(c.ligne));
        EXPECT_EQ(v().etapeCourante, c.etape);
        EXPECT_EQ(visible("arret"), c.fini);
        EXPECT_EQ(score(), c.fini ? 1 : 0);
        EXPECT_FALSE(shows(kTrompes));
    }
}

TEST_F(OrlumeScreens, TheHomeCycleOpensTheExercisesThenTheGoodbye) {
    p->script("key Left\nkey Up\nkey Down");
    EXPECT_EQ(screen(), q("accueil"));
    EXPECT_EQ(v().etapeCourante, 1);

    // Opened by the cycle, the question starts at the brackets step: no hint for the letter,
    // and a wrong line gets the brackets hint and then etapes(2).
    p->script("key Right");
    EXPECT_EQ(screen(), q("formule1"));
    EXPECT_EQ(v().etapeCourante, 1);
    const long long a = v().valeurLettre;
    const std::string aide = "remplace  " + toUtf8(v().lettre) + "  par  " +
                             (a < 0 ? "(" + std::to_string(a) + ")" : std::to_string(a));
    p->script("type " + toUtf8(v().lettre));
    EXPECT_FALSE(shows(aide.c_str()));
    answer(v().etapes[5] + U"+1");
    EXPECT_TRUE(shows(kParentheses));
    p->script("type 1");
    EXPECT_EQ(lineAt(90, 12).section('=', 1), QString::fromStdString(toUtf8(v().etapes[2])));

    // Back home after the score box: the first key only sets the cycle to 1.
    while (!visible("arret"))
        p->script("key Esc");
    p->script("click arret");
    EXPECT_EQ(screen(), q("accueil"));
    EXPECT_EQ(v().etapeCourante, 0);
    p->script("key Enter");
    EXPECT_EQ(screen(), q("accueil"));
    EXPECT_EQ(v().etapeCourante, 1);
    p->script("type z");
    EXPECT_EQ(screen(), q("formule1"));
    p->script("key Esc");
    while (!visible("arret"))
        p->script("key Esc");
    p->script("key Esc\nkey Right");
    EXPECT_EQ(screen(), q("accueil"));
    p->script("key Right");
    EXPECT_EQ(screen(), q("formule1"));
    while (!visible("arret"))
        p->script("key Esc");
    p->script("key Esc");

    // Esc shows the goodbye whatever the cycle holds, and leaves it.
    v().etapeCourante = 2;
    p->script("key Esc");
    EXPECT_EQ(screen(), q("Aurevoir"));
    EXPECT_EQ(v().etapeCourante, 2);
}

// Show first, then advance: an exercise opened by a key has already set the step to 0.
TEST_F(OrlumeScreens, TheCycleIndexSaysWhichScreenAKeyOpens) {
    const struct {
        int index;
        const char* ecran;
        int apres;
    } cas[] = {{1, "formule1", 1}, {2, "formule2", 1}, {3, "Aurevoir", 1},
               {0, "accueil", 1},  {4, "accueil", 1},  {8, "accueil", 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.index);
        restart(3);
        v().etapeCourante = c.index;
        p->script("key Right");
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

TEST_F(OrlumeScreens, BothExercisesPlayToTheEndOfLevelAndBackHome) {
    for (const char* bouton : {"Commande1", "Commande2"}) {
        SCOPED_TRACE(bouton);
        for (std::uint64_t seed : {5u, 6u}) {
            restart(seed);
            p->script(std::string("click ") + bouton);
            const QString ecran = screen();
            for (int point = 1; point <= 10; ++point) {
                finitLaQuestion();
                EXPECT_EQ(score(), point);
                EXPECT_TRUE(shows("Bravo"));
                p->script("key Right");
            }
            EXPECT_EQ(screen(), q("FIN"));
            EXPECT_TRUE(loaded().count(ecran));
            p->script("key Enter");
            EXPECT_EQ(screen(), q("accueil"));
            EXPECT_EQ(score(), 0);
            p->script(std::string("click ") + bouton);
            EXPECT_EQ(screen(), ecran);
            EXPECT_EQ(score(), 0);
            EXPECT_EQ(v().etapeCourante, 0);
        }
    }
}

} // namespace
