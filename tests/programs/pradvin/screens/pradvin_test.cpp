// Pradvin driven through the player: the home cycle, the three training screens with their
// guided corrections and time-out, the end of a level, the record run and its results.
#include <QJsonArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "programs/pradvin/addition.h"
#include "programs/pradvin/division.h"
#include "programs/pradvin/multiplication.h"
#include "programs/pradvin/pradvin.h"
#include "programs/pradvin/record.h"
#include "tests/support/lecture_ecran.h"

namespace {
using namespace pradvin;

const char* const kRegle = " Tu dois réussir 10 opérations sans te tromper ";
const char* const kTemps = " tu dois répondre en moins de 30 secondes ";

class PradvinScreens : public ::testing::Test, protected LectureEcran {
  protected:
    PradvinScreens() { p = std::make_unique<Player>("pradvin", 5); }

    Variables& v() { return static_cast<Pradvin&>(p->program()).v; }
    template <class T> T& ecran(const char32_t* nom) {
        T* f = p->app().find<T>(nom);
        if (!f) throw std::runtime_error("screen not loaded");
        return *f;
    }
    void answer(long long value) { p->script("type " + std::to_string(value) + "\nkey Enter"); }
    bool loaded(const char* nom) {
        const QJsonArray l = p->dump()["loaded"].toArray();
        return std::any_of(l.begin(), l.end(),
                           [&](const auto& x) { return x.toString() == q(nom); });
    }
    // Plays the screen in front on to its next praise: the right answer of each step, the
    // arrow where nothing is asked.
    void jusquAuBravo() {
        for (int coups = 0; coups < 12 && !shows("Bravo"); ++coups) {
            const std::vector<std::string> lignes = p->app().active()->lignesReponseJuste();
            if (lignes.empty()) p->script("key Right");
            for (const std::string& ligne : lignes)
                p->script(ligne);
        }
    }
    // The run printed at (x, y), whatever its text: its text, or empty.
    const TextRun* runAt(double x, double y) {
        const auto& runs = p->app().active()->textRuns();
        for (auto it = runs.rbegin(); it != runs.rend(); ++it)
            if (it->x == x && it->y == y) return &*it;
        return nullptr;
    }
    // The right end of the rightmost run on row y in colour c.
    double finDeLigne(double y, int colour) {
        double fin = -1;
        for (const TextRun& r : p->app().active()->textRuns())
            if (r.y == y && paletteIndexOf(r.color) == colour) fin = std::max(fin, r.x + r.width);
        return fin;
    }
};

// ---- home ----

TEST_F(PradvinScreens, TheFirstKeyOnlyMovesTheCycleTheSecondOpensAddition) {
    p->script("key Right");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(v().etapeCourante, 1);
    p->script("key Right");
    EXPECT_EQ(screen(), "addition");
}

TEST_F(PradvinScreens, TheCycleKeepsTheStepTheOpenedScreenSet) {
    const struct {
        int index;
        const char* line;
        const char* opens;
        int apres;
    } cas[] = {
        {0, "key Right", "accueil", 1},        {1, "type a", "addition", 0},
        {2, "key Right", "multiplication", 0}, {3, "key Right", "division", 0},
        {4, "key Right", "record", 0},         {5, "key Right", "Aurevoir", 1},
        {3, "key Esc", "Aurevoir", 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.index));
        p = std::make_unique<Player>("pradvin", 5);
        v().etapeCourante = c.index;
        p->script(c.line);
        EXPECT_EQ(screen(), q(c.opens));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

TEST_F(PradvinScreens, TheHomeShowsItsFrameButtonsAndToolTip) {
    EXPECT_EQ(control("Etiquette1")["text"].toString(), "Entrainement");
    EXPECT_EQ(control("Commande4")["toolTip"].toString(),
              q("Réussir 20 calculs dans le moins de temps possible"));
    EXPECT_EQ(control("Forme1")["left"].toDouble(), 306);
    EXPECT_EQ(control("Commande1")["top"].toDouble(), 132);
    EXPECT_EQ(control("Commande5")["text"].toString(), "Quitter");
}

// ---- training: success, score box, time-out ----

TEST_F(PradvinScreens, ARightAnswerGivesBravoTheScoreAndTheRuleAtTheFirstPoint) {
    p->script("key Right\nkey Right");
    answer(v().valeurAttendue);
    EXPECT_TRUE(shows("Bravo"));
    EXPECT_TRUE(shows(" Score = 1", 286, 15));
    EXPECT_TRUE(shows(kRegle, 335, 1, 200));
    EXPECT_EQ(v().nbPoints, 1);
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    // Not at the second point.
    p->script("key Enter");
    answer(v().valeurAttendue);
    EXPECT_TRUE(shows(" Score = 2"));
    EXPECT_FALSE(shows(kRegle));
}

TEST_F(PradvinScreens, EnterOnTheScoreBoxAsksExactlyOneQuestion) {
    // Enter reaches KeyDown, then KeyPress: the same draws as the Right arrow alone.
    Text enonces[2];
    const char* touches[] = {"key Enter", "key Right"};
    for (int i = 0; i < 2; ++i) {
        p = std::make_unique<Player>("pradvin", 5);
        p->script("key Right\nkey Right");
        answer(v().valeurAttendue);
        p->script(touches[i]);
        enonces[i] = v().enonce;
        EXPECT_TRUE(v().reponse.empty());
        EXPECT_FALSE(visible("flèche"));
        EXPECT_FALSE(shows("Bravo"));
    }
    EXPECT_EQ(enonces[0], enonces[1]);
}

TEST_F(PradvinScreens, TheTimeOutComesAtThirtySecondsAndThirtyTwoOnTheRecord) {
    const struct {
        const char* bouton;
        const char* ecran;
        double secondes;
    } cas[] = {{"Commande1", "addition", 30},
               {"Commande2", "multiplication", 30},
               {"Commande3", "division", 30},
               {"Commande4", "record", 32}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ecran);
        p = std::make_unique<Player>("pradvin", 5);
        p->script(std::string("click ") + c.bouton);
        ASSERT_EQ(screen(), q(c.ecran));
        p->app().advance(c.secondes - 1);
        EXPECT_TRUE(v().consigne.empty());
        EXPECT_FALSE(visible("flèche"));
        p->app().advance(1);
        EXPECT_EQ(toUtf8(v().consigne), kTemps);
        // Nothing typed: no "FAUX", the text in Times New Roman 10.
        EXPECT_FALSE(shows("FAUX"));
        const TextRun* t = runAt(140, 335);
        ASSERT_TRUE(t);
        EXPECT_EQ(toUtf8(t->text), kTemps);
        EXPECT_EQ(t->font, U"Times New Roman");
        EXPECT_EQ(t->size, 10);
        EXPECT_TRUE(visible("flèche"));
    }
}

TEST_F(PradvinScreens, TheTimeOutTakesTheDigitsTypedSoFar) {
    p->script("click Commande2");
    p->script("type " + std::to_string(ecran<Multiplication>(U"multiplication").valeursEtapes[0]));
    p->app().advance(30);
    EXPECT_EQ(v().nbPoints, 1);
    EXPECT_TRUE(shows("Bravo"));

    p->script("key Enter\ntype 1");
    p->app().advance(30);
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(shows("FAUX", 170, 12));
    EXPECT_EQ(runAt(140, 335)->font, U"Arial");
}

TEST_F(PradvinScreens, TheEditorTakesFourDigitsAndDivisionNoLeadingZero) {
    p->script("click Commande3\ntype 012345");
    EXPECT_EQ(toUtf8(v().reponse), "1234");
    p->script("key Backspace");
    EXPECT_EQ(toUtf8(v().reponse), "123");
    p->script("key Esc\nclick Commande1\ntype 0");
    EXPECT_EQ(toUtf8(v().reponse), "0");
    // "=" on an empty answer does nothing, Enter reprints " ?".
    p->script("key Backspace\ntype =\nkey Enter");
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_FALSE(visible("flèche"));
}

// ---- training: guided corrections ----

TEST_F(PradvinScreens, AdditionGuidesTensThenUnitsAndGivesNoPointForThem) {
    p->script("click Commande1");
    Addition& a = ecran<Addition>(U"addition");
    v().nbPoints = 3;
    answer(v().valeurAttendue + 1);
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_EQ(v().etapeCourante, 1);
    EXPECT_TRUE(shows("FAUX", 90, 12, 400));
    p->script("key Right");
    EXPECT_TRUE(shows(v().etapes[2].substr(0, 1), 140, 12, 60));
    answer(a.resultatIntermediaire);
    // The second step follows with no key, under the intermediate result.
    EXPECT_EQ(v().etapeCourante, 2);
    answer(v().valeurAttendue);
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_TRUE(shows(" Score = 2"));
    EXPECT_FALSE(shows("Bravo"));

    // Three misses cost three points; the next key shows the answer, Esc keeps the score.
    p->script("key Enter");
    v().nbPoints = 5;
    answer(1);
    p->script("key Right");
    answer(1);
    p->script("key Right");
    answer(1);
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_FALSE(visible("flèche"));
    p->script("type z");
    EXPECT_TRUE(shows(num::plainText(v().valeurAttendue).substr(0, 1), 200, 12));
    EXPECT_TRUE(visible("arret"));
    p->script("key Esc");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(v().nbPoints, 2);
}

TEST_F(PradvinScreens, MultiplicationWorksTheProductOutInAColumn) {
    p->script("click Commande2");
    Multiplication& m = ecran<Multiplication>(U"multiplication");
    answer(1);
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(shows("FAUX", 170, 12));
    p->script("key Enter");
    EXPECT_EQ(v().etapeCourante, 1);
    answer(m.valeursEtapes[1]);
    answer(m.valeursEtapes[2]);
    EXPECT_EQ(v().etapeCourante, 3);
    EXPECT_TRUE(shows("+", 110, 1, 30));
    answer(m.valeursEtapes[3]);
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_EQ(v().nbPoints, 0);
    // The three values end under one another.
    const double fin = finDeLigne(70, 1);
    EXPECT_NEAR(finDeLigne(110, 1), fin, 1);
    EXPECT_NEAR(finDeLigne(160, 1), fin, 1);
}

TEST_F(PradvinScreens, MultiplicationMissesEveryStepAndShowsTheProductInRed) {
    p->script("click Commande2");
    Multiplication& m = ecran<Multiplication>(U"multiplication");
    v().nbPoints = 6;
    const double lignes[] = {160, 70, 110, 160};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        answer(9999);
        EXPECT_TRUE(shows("FAUX", lignes[i] + 10, 12));
        EXPECT_EQ(visible("flèche"), i < 3);
        p->script("type a");
    }
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_TRUE(visible("arret"));
    EXPECT_NEAR(finDeLigne(160, 12), finDeLigne(70, 12), 1);
    EXPECT_TRUE(shows(num::plainText(m.valeursEtapes[3]).substr(0, 1), 160, 12));
}

class LongueDivision : public PradvinScreens {
  protected:
    // The question 144 : 4 on division.
    Division& pose144() {
        p->script("click Commande3");
        Division& d = ecran<Division>(U"division");
        d.diviseur = 4;
        d.longueurQuotient = 2;
        d.longueurDividende = 3;
        d.quotient = {U"", U"3", U"6"};
        d.dividende = {U"", U"1", U"4", U"4"};
        d.restes = {U"", U"2", U"0"};
        v().valeurAttendue = 36;
        return d;
    }
    int couleurA(double x, double y) {
        const TextRun* r = runAt(x, y);
        return r ? paletteIndexOf(r->color) : -1;
    }
    QString texteA(double x, double y) {
        const TextRun* r = runAt(x, y);
        return r ? QString::fromStdString(toUtf8(r->text)) : QString();
    }
};

TEST_F(LongueDivision, TheCorrectionOf144By4DigitByDigit) {
    Division& d = pose144();
    answer(35);
    EXPECT_TRUE(shows("FAUX", 130, 12));
    EXPECT_EQ(d.modeCorrection, 1);
    p->script("type x");
    EXPECT_EQ(titre(), " correction ");
    EXPECT_EQ(texteA(48, 120), "1");
    EXPECT_EQ(texteA(72, 120), "4");
    EXPECT_EQ(texteA(96, 120), "4");
    EXPECT_EQ(texteA(160, 120), " 4 ");
    EXPECT_EQ(texteA(160, 160), "?");
    // Enter does nothing; each other key is compared, never printed.
    p->script("key Enter\ntype 3");
    EXPECT_EQ(texteA(160, 160), "3");
    EXPECT_EQ(couleurA(160, 160), 1);
    EXPECT_EQ(texteA(72, 160), "?");
    p->script("type 9");
    EXPECT_EQ(texteA(72, 160), "2");
    EXPECT_EQ(couleurA(72, 160), 12);
    EXPECT_EQ(texteA(96, 160), "4");
    EXPECT_EQ(texteA(184, 160), "?");
    p->script("type 6");
    EXPECT_EQ(texteA(184, 160), "6");
    EXPECT_EQ(texteA(96, 200), "?");
    EXPECT_FALSE(visible("arret"));
    p->script("type 0");
    EXPECT_EQ(texteA(96, 200), "0");
    EXPECT_EQ(couleurA(96, 200), 1);
    EXPECT_EQ(d.modeCorrection, 0);
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_TRUE(shows("en cas d'erreur, la correction est affichée en rouge", 335, 1, 120));
    EXPECT_EQ(runAt(120, 335)->font, U"Arial");
    // Enter then asks a new question.
    p->script("key Enter");
    EXPECT_EQ(titre(), "Pradvin");
    EXPECT_FALSE(visible("flèche"));
}

TEST_F(LongueDivision, EscDuringTheCorrectionAsksANewQuestion) {
    for (const char* avant : {"", "type x\ntype 3\n"}) {
        SCOPED_TRACE(avant);
        p = std::make_unique<Player>("pradvin", 5);
        Division& d = pose144();
        v().nbPoints = 2;
        answer(35);
        p->script(std::string(avant) + "key Esc");
        EXPECT_EQ(screen(), "division");
        EXPECT_EQ(d.modeCorrection, 0);
        EXPECT_EQ(titre(), "Pradvin");
        EXPECT_EQ(v().nbPoints, 1);
        EXPECT_TRUE(v().reponse.empty());
        EXPECT_FALSE(visible("flèche"));
    }
}

TEST_F(LongueDivision, ACorrectionReachedBeyondItsLastDigitStartsFromItsFrame) {
    Division& d = pose144();
    answer(35);
    v().etapeCourante = 4; // left there by another screen
    p->script("type x");
    EXPECT_EQ(texteA(160, 160), "?");
    EXPECT_EQ(v().etapeCourante, 1);
    p->script("type 3\ntype 2\ntype 6\ntype 0");
    EXPECT_EQ(d.modeCorrection, 0);
    EXPECT_TRUE(visible("arret"));
}

TEST_F(LongueDivision, ACorrectionDueBehindTheHomeStartsFromItsFrameWhereverTheCycleStands) {
    pose144();
    // The time-out counts the miss behind the home; the cycle then moves the shared step.
    p->script("key Esc\nwait 30\nkey Right\nclick Commande3");
    EXPECT_EQ(titre(), " correction ");
    EXPECT_EQ(texteA(48, 120), "1");
    EXPECT_EQ(texteA(160, 160), "?");
    EXPECT_EQ(v().etapeCourante, 1);
    p->script("type 3");
    EXPECT_EQ(couleurA(160, 160), 1);
}

TEST_F(PradvinScreens, AStepLeftBeyondTheScreensStepsAsksANewQuestion) {
    const struct {
        const char* bouton;
        int etape;
    } cas[] = {{"Commande1", 4}, {"Commande2", 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        p = std::make_unique<Player>("pradvin", 5);
        p->script(std::string("click ") + c.bouton + "\nkey Esc");
        v().etapeCourante = c.etape;
        p->script(std::string("click ") + c.bouton);
        EXPECT_EQ(v().etapeCourante, 0);
        EXPECT_FALSE(visible("flèche"));
        EXPECT_TRUE(v().reponse.empty());
    }
}

// ---- what one screen leaves for another ----

// The training screens by their home buttons.
const struct {
    const char* bouton;
    const char32_t* nom;
} kEntrainements[] = {
    {"Commande1", U"addition"}, {"Commande2", U"multiplication"}, {"Commande3", U"division"}};

TEST_F(PradvinScreens, ATimeOutDueBehindAnotherTrainingScreenWaitsUntilItIsLeft) {
    // Left open at 0 s, the first screen's question falls due at 30 s while the second is in
    // front with its own question open since 5 s.
    const struct { int laisse, devant; } cas[] = {{0, 1}, {1, 0}, {0, 2}, {2, 1}};
    for (const auto& c : cas) {
        const auto& laisse = kEntrainements[c.laisse];
        const auto& devant = kEntrainements[c.devant];
        SCOPED_TRACE(std::string(laisse.bouton) + " behind " + devant.bouton);
        p = std::make_unique<Player>("pradvin", 4245);
        p->script(std::string("click ") + laisse.bouton + "\nkey Esc\nwait 5\nclick " +
                  devant.bouton + "\nwait 26");
        for (const std::string& ligne : p->app().active()->lignesReponseJuste())
            p->script(ligne);
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_TRUE(shows(" Score = 1"));
        EXPECT_EQ(v().nbPoints, 1);
        EcranEntrainement& gauche = ecran<EcranEntrainement>(laisse.nom);
        EXPECT_FALSE(gauche.fleche.visible);
        // The home in front, the time-out counts its miss on the screen left open.
        p->script("key Esc");
        EXPECT_EQ(screen(), "accueil");
        EXPECT_TRUE(gauche.fleche.visible);
        EXPECT_EQ(toUtf8(v().consigne), kTemps);
    }
}

TEST_F(PradvinScreens, ATrainingTimeOutJudgesOnlyWhatItsOwnScreenTyped) {
    // Addition left open at 0 s, its answer typed there or not; from 5 s another screen types
    // a number and is left; the addition falls due at 30 s.
    const struct {
        bool tapeSaReponse;
        const char* autre;
        bool autreTapeLaReponse; // else "1"
        const char* ensuite;
        int points;
    } cas[] = {
        {false, "Commande4", true, "close record\nwait 26", 0},
        {false, "Commande4", true, "key Esc\nkey Enter\nwait 26", 0},
        {false, "Commande2", true, "key Esc\nwait 26", 0},
        {true, "Commande4", false, "close record\nwait 26", 1},
        {true, "Commande2", false, "wait 26\nkey Esc", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.autre) + " then " + c.ensuite);
        p = std::make_unique<Player>("pradvin", 4244);
        p->script("click Commande1");
        const std::string attendue = std::to_string(v().valeurAttendue);
        if (c.tapeSaReponse) p->script("type " + attendue);
        p->script(std::string("key Esc\nwait 5\nclick ") + c.autre);
        p->script("type " + (c.autreTapeLaReponse ? attendue : std::string("1")));
        p->script(c.ensuite);
        EXPECT_EQ(screen(), "accueil");
        EXPECT_EQ(v().nbPoints, c.points);
        EXPECT_TRUE(ecran<Addition>(U"addition").fleche.visible);
    }
}

TEST_F(PradvinScreens, BackFromOtherScreensAGuidedStepKeepsItsOwnQuestion) {
    // A miss on addition, left with its score. Another screen's miss then leaves a guided step
    // in the shared step, and that screen's question, steps and expected value in the block.
    const struct {
        const char* autre;
        int etape;
    } cas[] = {{"Commande2", 1}, {"Commande3", 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.autre);
        p = std::make_unique<Player>("pradvin", 5);
        p->script("click Commande1");
        const int attendue = v().valeurAttendue;
        const int intermediaire = ecran<Addition>(U"addition").resultatIntermediaire;
        answer(attendue + 1);
        p->script(std::string("key Esc\nclick ") + c.autre);
        answer(9999);
        // Division's correction cannot be left: every key moves it on to its score box.
        if (screen() == "division")
            while (!visible("arret"))
                p->script("type 0");
        p->script("key Esc\nclick Commande1");
        ASSERT_EQ(v().etapeCourante, c.etape);
        // The first step is the addition's: no small "x" of a product under its line.
        EXPECT_FALSE(shows("x", 148));
        if (c.etape == 1) answer(intermediaire);
        answer(attendue);
        // No miss on the rows of the two steps.
        EXPECT_FALSE(shows("FAUX", 150));
        EXPECT_FALSE(shows("FAUX", 210));
        EXPECT_TRUE(visible("arret"));
    }
}

TEST_F(PradvinScreens, AGuidedStepReachedFromTheHomesStepIsUntimed) {
    // The screen's own question was running when it was left; it comes back on step 1.
    const struct {
        const char* route;
        const char* ecran;
    } cas[] = {
        {"click Commande1\nkey Esc\nkey Right\nkey Right", "addition"},
        {"click Commande2\nkey Esc\nclick Commande1\ntype 9999\nkey Enter\nkey Esc\nclick "
         "Commande2",
         "multiplication"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ecran);
        p = std::make_unique<Player>("pradvin", 5);
        p->script(c.route);
        ASSERT_EQ(screen(), q(c.ecran));
        ASSERT_EQ(v().etapeCourante, 1);
        p->script("wait 40");
        EXPECT_EQ(v().etapeCourante, 1);
        EXPECT_FALSE(shows(kTemps));
    }
}

TEST_F(PradvinScreens, AClosedWindowLeavesTheTrainingScoreAsItsScreensExitsDo) {
    // Esc keeps the score only while a miss is shown; the record's close box leaves it. A
    // screen closed behind the one in front was left by one of its exits already: the score
    // is the front screen's.
    const struct {
        bool finDerriere; // a level played to FIN first
        const char* avant;
        bool rate;
        const char* ferme;
        const char* ecran;
        int points;
    } cas[] = {
        {false, "click Commande1", false, "close addition", "accueil", 0},
        {false, "click Commande1", true, "close addition", "accueil", 2},
        {false, "click Commande3", false, "close division", "accueil", 0},
        {false, "click Commande1", true, "key Esc\nclick Commande4\nclose record", "accueil", 2},
        {false, "click Commande1\nkey Esc\nclick Commande2", false, "close addition",
         "multiplication", 3},
        {true, "click Commande2", false, "close FIN", "multiplication", 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.avant) + " then " + c.ferme);
        p = std::make_unique<Player>("pradvin", 5);
        if (c.finDerriere) {
            p->script("click Commande1");
            v().nbPoints = 9;
            answer(v().valeurAttendue);
            p->script("key Enter\nkey Enter");
            ASSERT_TRUE(loaded("FIN"));
        }
        p->script(c.avant);
        v().nbPoints = 3;
        if (c.rate) answer(9999);
        p->script(c.ferme);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(v().nbPoints, c.points);
    }
}

TEST_F(PradvinScreens, AfterATimeOutOrTheRecordsCloseBoxTheHomeLeadsWhereItsCycleSays) {
    // A time-out due with the home in front moves the home's step as its check moves a step:
    // +1 after a miss on addition and multiplication, nothing on division; its screen keeps
    // the miss. One held behind another screen leaves the step that screen left. The record's
    // close box leaves the training score.
    const struct {
        std::uint64_t graine;
        const char* route;
        int cycle, points;
        const char32_t* manque; // the screen whose time-out counted a miss
        const char* suite;
        const char* ouvre;
        int etapeOuverte, score;
    } cas[] = {
        {500001, "click Commande3\nkey Esc\nkey Right\nwait 31", 1, 0, U"division", "key Right",
         "addition", 0, 1},
        {500002, "click Commande1\nkey Esc\nkey Right\nwait 31", 2, 0, U"addition", "key Right",
         "multiplication", 0, 1},
        // Back through its button, the question missed behind the home shows its first step.
        {500002, "click Commande1\nkey Esc\nwait 31", 1, 0, U"addition", "click Commande1",
         "addition", 1, 1},
        {500003,
         "click Commande1\nkey Esc\nclick Commande2\ntype 1\nkey Enter\nkey Right\ntype "
         "60\nkey Enter\nwait 31\nkey Esc",
         2, 0, U"addition", "key Right", "multiplication", 2, 1},
        {500004,
         "click Commande2\ntype 62\nkey Enter\nkey Right\ntype 66\nkey Enter\nkey Right\ntype "
         "1\nkey Enter\nkey Esc\nclick Commande4\nclose record",
         0, 1, nullptr, "click Commande2", "multiplication", 0, 2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.graine) + ": " + c.route);
        p = std::make_unique<Player>("pradvin", c.graine);
        p->script(c.route);
        EXPECT_EQ(screen(), "accueil");
        EXPECT_EQ(v().etapeCourante, c.cycle);
        EXPECT_EQ(v().nbPoints, c.points);
        if (c.manque) {
            EXPECT_TRUE(ecran<EcranEntrainement>(c.manque).fleche.visible);
        }
        p->script(c.suite);
        EXPECT_EQ(screen().toStdString(), c.ouvre);
        if (screen() != q(c.ouvre)) continue;
        EXPECT_EQ(v().etapeCourante, c.etapeOuverte);
        jusquAuBravo();
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_TRUE(shows((" Score = " + std::to_string(c.score)).c_str()));
        EXPECT_EQ(v().nbPoints, c.score);
    }
}

// ---- end of a level ----

TEST_F(PradvinScreens, EachTrainingScreenPlaysToFinAndHome) {
    for (const char* bouton : {"Commande1", "Commande2", "Commande3"}) {
        SCOPED_TRACE(bouton);
        p = std::make_unique<Player>("pradvin", 11);
        p->script(std::string("click ") + bouton);
        const QString ecran = screen();
        for (int i = 1; i <= 10; ++i) {
            for (const std::string& ligne : p->app().active()->lignesReponseJuste())
                p->script(ligne);
            ASSERT_EQ(v().nbPoints, i);
            if (i < 10) p->script("key Right");
        }
        p->script("click flèche");
        EXPECT_EQ(screen(), "FIN");
        EXPECT_EQ(v().nbPoints, 0);
        p->script("key Esc");
        EXPECT_EQ(screen(), "accueil");
        EXPECT_EQ(loaded(ecran.toUtf8().constData()), ecran != "addition");
    }
}

TEST_F(PradvinScreens, TheTenthPointThenEnterShowsFinWhichClosesAddition) {
    p->script("click Commande1");
    v().nbPoints = 9;
    answer(v().valeurAttendue);
    EXPECT_TRUE(shows(" Score = 10"));
    EXPECT_EQ(screen(), "addition");
    p->script("key Enter");
    EXPECT_EQ(screen(), "FIN");
    EXPECT_FALSE(loaded("addition"));
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_EQ(control("Etiquette1")["text"].toString(), q("Tu as passé ce niveau avec succés "));
    p->script("key Enter");
    EXPECT_EQ(screen(), "accueil");
}

TEST_F(PradvinScreens, EnterAtTenOnMultiplicationRechecksTheAnswerBehindFin) {
    p->script("click Commande2");
    v().nbPoints = 9;
    answer(ecran<Multiplication>(U"multiplication").valeursEtapes[0]);
    p->script("key Enter");
    EXPECT_EQ(screen(), "FIN");
    EXPECT_EQ(v().nbPoints, 1);
    p->script("type a");
    EXPECT_EQ(screen(), "FIN");
    EXPECT_EQ(v().nbPoints, 0);
}

TEST_F(PradvinScreens, TheScoreNeverPassesTheLevelsEndBehindALoadedFin) {
    p->script("click Commande1");
    v().nbPoints = 9;
    answer(v().valeurAttendue);
    p->script("key Enter\nkey Enter\nclick Commande2");
    ASSERT_TRUE(loaded("FIN"));
    v().nbPoints = 9;
    answer(ecran<Multiplication>(U"multiplication").valeursEtapes[0]);
    // FIN is shown again without loading: the same Enter checks the answer behind it.
    p->script("key Enter");
    EXPECT_EQ(screen(), "FIN");
    EXPECT_EQ(v().nbPoints, 10);
    EXPECT_TRUE(p->app().fautes().empty());
    p->script("key Right");
    EXPECT_EQ(v().nbPoints, 0);
}

// ---- record ----

class RecordRun : public PradvinScreens {
  protected:
    Record& record() { return ecran<Record>(U"record"); }
    // The texts printed on row y of the results.
    bool ligne(double y, const char* e, const char* r, const char* taux) {
        return shows(e, y, -1) && shows(r, y, -1) && (*taux == 0 || shows(taux, y, -1));
    }
};

TEST_F(RecordRun, EscOnTheFirstQuestionGivesItsTableAndNoTime) {
    p->script("click Commande4");
    EXPECT_EQ(screen(), "record");
    EXPECT_TRUE(control("Minuterie")["enabled"].toBool());
    const int op = record().operation;
    p->script("key Esc");
    EXPECT_EQ(screen(), "FIN2");
    EXPECT_FALSE(loaded("record"));
    const double lignes[] = {0, 160, 190, 220, 250};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        if (i == op) {
            EXPECT_TRUE(ligne(lignes[i], " 1", " 0", " 0 %"));
        } else {
            EXPECT_TRUE(ligne(lignes[i], " 0", " 0", ""));
            EXPECT_FALSE(shows(" 0 %", lignes[i]));
        }
    }
    EXPECT_TRUE(shows("  Total", 280, 4, 40));
    EXPECT_TRUE(ligne(280, " 1", " 0", " 0 %"));
    EXPECT_TRUE(shows("Opérations ", 130, 1, 40));
    EXPECT_TRUE(shows("  % de réussite", 130, 1, 360));
    EXPECT_FALSE(shows(" 0 0 0 0"));
    EXPECT_EQ(v().nbPoints, 0);
    Form& fin2 = *p->app().active();
    EXPECT_EQ(fin2.caption, U"FIN2");
    EXPECT_EQ(fin2.style, WindowStyle::ToolWindowTitled);
    EXPECT_FALSE(fin2.controlBox);
}

TEST_F(RecordRun, AFullRunShowsFiveOfEachAndItsTime) {
    p->script("click Commande4");
    for (int i = 0; i < 20; ++i) {
        p->app().advance(3);
        answer(record().reponseAttendue);
        ASSERT_EQ(v().nbReussites, i + 1);
        if (i == 0) {
            EXPECT_TRUE(
                shows(" Tu dois réussir 20 opérations le plus rapidement possible ", 335, 1, 110));
        }
        // The chronometer is stopped while the score box is shown.
        p->app().advance(5);
        if (i < 19) p->script("key Enter");
    }
    EXPECT_TRUE(shows(" Score = 20"));
    EXPECT_EQ(screen(), "record");
    EXPECT_EQ(v().chrono, 60);
    p->script("key Enter");
    EXPECT_EQ(screen(), "FIN2");
    for (double y : {160, 190, 220, 250})
        EXPECT_TRUE(ligne(y, " 5", " 5", " 100 %")) << y;
    EXPECT_TRUE(ligne(280, " 20", " 20", " 100 %"));
    EXPECT_TRUE(shows(" 0 0 6 0", 30, 12, 200));
    // Any key resets the score; Enter leaves.
    p->script("key Enter");
    EXPECT_EQ(screen(), "accueil");
}

TEST_F(RecordRun, AMissCostsOnlyTimeAndTheNextKeyRevealsTheValue) {
    p->script("click Commande4");
    const int attendu = record().reponseAttendue;
    answer(attendu + 1);
    EXPECT_EQ(v().etapeCourante, 1);
    EXPECT_TRUE(shows("FAUX", 130, 12, 400));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    p->script("key Enter");
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_TRUE(shows(num::plainText(attendu).substr(0, 1), 120, 12, 292));
    EXPECT_TRUE(shows(" Score = 0"));
    EXPECT_TRUE(visible("arret"));
    p->script("click arret");
    EXPECT_EQ(screen(), "FIN2");
}

TEST_F(RecordRun, ATrainingTimeOutWaitsWhileTheRecordIsShown) {
    // A training question left open behind the home would expire during the run's first
    // question, on the answer and print position the record shares with it.
    const struct {
        const char* bouton;
        int decalage;
        const char* score;
    } cas[] = {{"Commande1", 0, " Score = 1"},
               {"Commande1", 1, " Score = 0"},
               {"Commande2", 0, " Score = 1"},
               {"Commande2", 1, " Score = 0"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.bouton) + " " + std::to_string(c.decalage));
        p = std::make_unique<Player>("pradvin", 5);
        p->script(std::string("click ") + c.bouton + "\nkey Esc\nclick Commande4");
        const auto etape = v().etapeCourante;
        const auto x = v().posX, y = v().posY;
        p->script("type " + std::to_string(record().reponseAttendue) + "\nwait 31");
        EXPECT_EQ(v().erreur, 0);
        EXPECT_EQ(v().etapeCourante, etape);
        EXPECT_EQ(v().posX, x);
        EXPECT_EQ(v().posY, y);
        EXPECT_EQ(toUtf8(v().reponse), std::to_string(record().reponseAttendue));
        p->script("key Backspace\nkey Backspace\nkey Backspace\nkey Backspace");
        answer(record().reponseAttendue + c.decalage);
        if (c.decalage != 0) {
            EXPECT_TRUE(shows("FAUX", 130, 12, 400));
            p->script("key Enter");
        }
        EXPECT_EQ(v().nbReussites, 1 - c.decalage);
        EXPECT_TRUE(shows(c.score));
        // No question is open: the chronometer stays stopped.
        p->script("wait 600");
        EXPECT_EQ(v().chrono, 31);
        p->script("key Enter\nwait 2");
        EXPECT_EQ(v().chrono, 33);
    }
}

TEST_F(RecordRun, TheChronometerCountsOpenQuestionsAndStopsAtItsLimit) {
    p->script("click Commande4");
    p->app().advance(1);
    EXPECT_EQ(v().chrono, 1);
    EXPECT_TRUE(shows(" 0 0 0 1", 30, 12, 200));
    v().chrono = 32767;
    p->app().advance(1);
    EXPECT_EQ(v().chrono, 32767);
    EXPECT_TRUE(shows(" 2 7 6 7", 30, 12, 200));
}

TEST_F(RecordRun, TheCloseBoxClosesTheRecordWithoutResults) {
    p->script("click Commande4\nclose record");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_FALSE(loaded("record"));
    EXPECT_FALSE(loaded("FIN2"));
    p->script("click Commande4");
    EXPECT_EQ(v().chrono, 0);
}

} // namespace
