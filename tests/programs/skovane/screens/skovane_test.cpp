// Skovane driven through the player: the home screen's cycle and exits, the bracketed level's
// editor, praise, error and correction with the car, FIN at 20 points, and the two levels
// written the short way with their scales.
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "programs/skovane/ecran_addition.h"
#include "programs/skovane/skovane.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace skovane;

const char* const kFaux = "FAUX, regarde bien l'animation";

class SkovaneScreens : public ::testing::Test, protected LectureEcran {
  protected:
    SkovaneScreens() { nouveau(); }
    void nouveau() { p = std::make_unique<Player>(makeProgram("skovane"), 7); }

    AlgebraVariables& v() { return static_cast<Skovane&>(p->program()).v; }
    EcranAddition& ecran() { return *dynamic_cast<EcranAddition*>(p->app().active()); }
    bool loaded(const char* name) { return p->dump()["loaded"].toArray().contains(q(name)); }
    QString calcul() { return control("Calcul")["text"].toString(); }
    double voiture() { return control("voiture")["left"].toDouble(); }

    // Opens a level by its button on a chosen sum.
    void ouvre(const char* bouton, const Somme& s) {
        p->script(std::string("click ") + bouton);
        ecran().chargeSomme(s);
    }
    void repondJuste() {
        for (const std::string& l : ecran().lignesReponseJuste())
            p->script(l);
    }
};

// ---- Addition, the home screen ----

TEST_F(SkovaneScreens, KeysFollowTheCycleFromWhereItStands) {
    const struct {
        int index;
        const char* action;
        const char* ecran;
        int apres;
    } cas[] = {
        {1, "key Right", "Addition1", 2}, {1, "key Enter", "Addition1", 2},
        {1, "type q", "Addition1", 2},    {1, "key Left", "Addition", 1},
        {2, "key Space", "Addition2", 3}, {3, "type 7", "Addition3", 4},
        {4, "key Right", "Aurevoir", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.action + std::string(" at ") + std::to_string(c.index));
        nouveau();
        v().etapeCourante = c.index;
        p->script(c.action);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

TEST_F(SkovaneScreens, ButtonsOpenTheirScreensWithoutMovingTheCycle) {
    const struct {
        const char* bouton;
        const char* texte;
        const char* ecran;
    } cas[] = {{"Commande1", "Présentation", "Addition1"},
               {"Commande2", "simplification d'écriture", "Addition2"},
               {"Commande3", "niveau 2", "Addition3"},
               {"Commande4", "Quitter", "Aurevoir"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        nouveau();
        EXPECT_EQ(control("titre")["text"].toString(), q("Addition des nombres relatifs"));
        EXPECT_EQ(control(c.bouton)["text"].toString(), q(c.texte));
        p->script(std::string("click ") + c.bouton);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_TRUE(loaded("Addition"));
        EXPECT_EQ(v().etapeCourante, 1);
    }
}

TEST_F(SkovaneScreens, EscOnTheHomeEndsTheProgramWithoutGoodbye) {
    p->script("key Esc");
    EXPECT_TRUE(p->dump()["ended"].toBool());
    EXPECT_FALSE(p->app().find(U"Aurevoir"));
}

// ---- Addition1 ----

TEST_F(SkovaneScreens, RightSumEarnsBravoAPointAndTheCarJumps) {
    ouvre("Commande1", ecritParentheses(5, -3));
    EXPECT_EQ(control("titre")["text"].toString(), q("Les  nombres  relatifs"));
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = ( ?"));
    EXPECT_EQ(voiture(), 470);
    EXPECT_TRUE(shows(" Score = 0", 442, 15));
    p->script("type +2");
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = ( + 2 ?"));
    p->script("type )");
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = ( + 2 )"));
    EXPECT_TRUE(shows(" Bravo", 393, 15));
    EXPECT_TRUE(shows(" Score = 1", 442, 15));
    EXPECT_EQ(v().nbReussites, 1);
    EXPECT_EQ(voiture(), 470 + 48);
    EXPECT_TRUE(visible("arret"));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_EQ(toUtf8(v().reponse), "( ");

    // Any key, Esc included, asks the next question.
    p->script("key Esc");
    EXPECT_EQ(screen(), q("Addition1"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_EQ(voiture(), 470);
    EXPECT_FALSE(shows(" Bravo"));
}

TEST_F(SkovaneScreens, DigitBeforeTheSignAsksForItUntilTheNextKey) {
    ouvre("Commande1", ecritParentheses(5, -3));
    p->script("type 5");
    EXPECT_TRUE(shows("n'oublie pas le signe", 340, 15));
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = (  ?"));
    p->script("type -");
    EXPECT_FALSE(shows("n'oublie pas le signe"));
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = ( -  ?"));
    p->script("key Backspace");
    EXPECT_EQ(calcul(), q("( + 5 ) + ( - 3 ) = (  ?"));
}

// A wrong answer at 0 takes the score to -1 unseen; the correction draws both arrows with their
// labels on their rows, drives the car to the sum and shows the score 0.
TEST_F(SkovaneScreens, WrongSumAtZeroThenTheCorrection) {
    const struct {
        int a, b;
        const char* faux;
        const char* egalite;
        double y1, x1, x2;
        const char *label1, *label2;
    } cas[] = {
        // opposite signs: the first label below its row 161
        {5, -3, "-2)", "( + 5 ) + ( - 3 ) = ( + 2 )", 166, 486 + 60 - 6 - 2, 606 - 36 - 6 - 2,
         "+ 5", "- 3"},
        // same signs: both rows 131, both labels at 107
        {-4, -5, "+9)", "( - 4 ) + ( - 5 ) = ( - 9 )", 107, 486 - 48 - 6 - 2, 390 - 60 - 6 - 2,
         "- 4", "- 5"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.egalite);
        nouveau();
        ouvre("Commande1", ecritParentheses(c.a, c.b));
        p->script(std::string("type ") + c.faux);
        EXPECT_TRUE(shows(kFaux, 340, 15));
        EXPECT_EQ(v().nbReussites, -1);
        EXPECT_TRUE(shows(" Score = 0"));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));

        p->script("type a");
        EXPECT_EQ(calcul(), q(c.egalite));
        EXPECT_TRUE(shows(c.label1, c.y1, 1, c.x1));
        EXPECT_TRUE(shows(c.label2, 107, 1, c.x2));
        EXPECT_EQ(voiture(), 470 + 24 * (c.a + c.b));
        EXPECT_FALSE(shows(kFaux));
        EXPECT_TRUE(shows(" Score = 0", 442, 15));
        EXPECT_EQ(v().nbReussites, 0);
        EXPECT_TRUE(visible("flèche"));
        EXPECT_TRUE(visible("arret"));
    }
}

TEST_F(SkovaneScreens, ZeroSumTakesEveryWritingOfZero) {
    for (const char* tape : {"0)", "+0=", "-0\r"}) {
        SCOPED_TRACE(tape);
        nouveau();
        ouvre("Commande1", ecritParentheses(4, -4));
        std::string t = tape;
        const bool entree = t.back() == '\r';
        if (entree) t.pop_back();
        p->script("type " + t);
        if (entree) p->script("key Enter");
        EXPECT_EQ(calcul(), q("( + 4 ) + ( - 4 ) = ( 0 )"));
        EXPECT_TRUE(shows(" Bravo"));
        EXPECT_EQ(voiture(), 470);
    }
}

// At 20 the next question shows FIN over the level; FIN keeps a letter, sets the score to 0 and
// goes home on Enter, where the cycle stands as it was.
TEST_F(SkovaneScreens, TwentyPointsEndTheLevelOnFin) {
    p->script("key Right");
    ASSERT_EQ(screen(), q("Addition1"));
    v().nbReussites = 19;
    repondJuste();
    EXPECT_TRUE(shows(" Bravo"));
    EXPECT_TRUE(shows(" Score = 20"));
    p->script("key Right"); // no key-down action
    EXPECT_EQ(screen(), q("Addition1"));
    p->script("type x");
    EXPECT_EQ(screen(), q("FIN"));
    EXPECT_TRUE(loaded("Addition1"));
    EXPECT_EQ(control("Etiquette1")["text"].toString(), q("Tu as passé ce niveau avec succés "));
    p->script("type b");
    EXPECT_EQ(screen(), q("FIN"));
    EXPECT_EQ(v().nbReussites, 0);
    p->script("key Enter");
    EXPECT_EQ(screen(), q("Addition"));
    EXPECT_TRUE(loaded("FIN"));
    EXPECT_EQ(v().etapeCourante, 2);
    p->script("key Right");
    EXPECT_EQ(screen(), q("Addition2"));
}

TEST_F(SkovaneScreens, EachLevelLeavesByEscAndItsStopArrow) {
    const struct {
        const char* bouton;
        const char* vers;
    } cas[] = {{"Commande1", "Addition"}, {"Commande2", "Aurevoir"}, {"Commande3", "Addition"}};
    for (const auto& c : cas) {
        for (const char* action : {"key Esc", "click arret"}) {
            SCOPED_TRACE(std::string(c.bouton) + " " + action);
            nouveau();
            p->script(std::string("click ") + c.bouton);
            const QString niveau = screen();
            if (std::string(action) == "click arret") repondJuste();
            p->script(action);
            EXPECT_EQ(screen(), q(c.vers));
            EXPECT_TRUE(loaded(niveau.toUtf8().constData()));
        }
    }
}

// ---- Addition2 and Addition3 ----

TEST_F(SkovaneScreens, ShortWritingOnTheDigitsLine) {
    ouvre("Commande2", ecritCourte(-4, 7));
    EXPECT_EQ(calcul(), q("- 4 + 7 = ?"));
    EXPECT_EQ(control("Calcul")["left"].toDouble(), 420);
    p->script("type +");
    EXPECT_EQ(calcul(), q("- 4 + 7 =  ?"));
    p->script("type 3");
    EXPECT_EQ(calcul(), q("- 4 + 7 = 3 ?"));
    p->script("key Enter");
    EXPECT_TRUE(shows(" Bravo"));
    EXPECT_EQ(voiture(), 470 + 72);

    p->script("key Right"); // no key-down action
    EXPECT_TRUE(shows(" Bravo"));
    p->script("type a");
    ecran().chargeSomme(ecritCourte(-4, 7));
    p->script("type -3=");
    EXPECT_EQ(calcul(), q("- 4 + 7 = - 3"));
    EXPECT_TRUE(shows(kFaux));
    p->script("key Enter");
    EXPECT_EQ(calcul(), q("- 4 + 7 = 3"));
    EXPECT_TRUE(shows("- 4", 166, 1, 486 - 48 - 6 - 2));
    EXPECT_TRUE(shows(" + 7", 107, 1, 390 + 84 - 8 - 2));
    EXPECT_EQ(voiture(), 470 + 72);
    EXPECT_TRUE(visible("flèche"));
}

TEST_F(SkovaneScreens, MinusZeroIsZeroAndTheBareMinusWaits) {
    ouvre("Commande2", ecritCourte(3, -3));
    EXPECT_EQ(calcul(), q(" 3 - 3 = ?"));
    p->script("type -\nkey Enter");
    EXPECT_FALSE(shows(" Bravo"));
    EXPECT_FALSE(shows(kFaux));
    p->script("type 0=");
    EXPECT_EQ(calcul(), q(" 3 - 3 = 0"));
    EXPECT_TRUE(shows(" Bravo"));
}

TEST_F(SkovaneScreens, TwoDigitLevelOnItsOwnScale) {
    ouvre("Commande3", ecritCourte(98, -35));
    EXPECT_EQ(calcul(), q(" 98 - 35 = ?"));
    EXPECT_EQ(voiture(), 464);
    const QJsonObject droite = control("droite");
    EXPECT_EQ(control("Shape1")["left"].toDouble(), 12);
    EXPECT_EQ(control("Shape1")["width"].toDouble(), 932.25);
    EXPECT_EQ(control("arret")["left"].toDouble(), 24);
    EXPECT_EQ(control("flèche")["left"].toDouble(), 900);
    p->script("type 36\nkey Enter");
    EXPECT_TRUE(shows(kFaux));
    p->script("click flèche");
    EXPECT_EQ(calcul(), q(" 98 - 35 = 63"));
    // 480 + 1.5 x 98 - 2 x 3 - 2, and 774 - 1.5 x 35 - 2 x 5 - 2 = 709.5, rounded to even.
    EXPECT_TRUE(shows("+ 98", 166, 1, 619));
    EXPECT_TRUE(shows(" - 35", 107, 1, 710));
    EXPECT_EQ(voiture(), 464 + 3 * 63);
}

// The lines are controls: a question's clearing leaves them.
TEST_F(SkovaneScreens, NumberLinesAreControlsAtTheirScale) {
    const struct {
        const char* bouton;
        double gauche, premierX, pas;
        const char *premiere, *derniere;
        int nombre;
        std::vector<int> longues;
    } cas[] = {{"Commande1", 30, 54, 24, "-18", "18", 37, {8, 18, 28}},
               {"Commande3", 12, 30, 30, "-150", "150", 31, {5, 15, 25}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        nouveau();
        p->script(std::string("click ") + c.bouton);
        const Form& f = ecran();
        auto ligne = [&](const char32_t* nom, int i) {
            return dynamic_cast<const LineControl*>(f.control(nom, i));
        };
        const LineControl* droite = ligne(U"droite", -1);
        ASSERT_TRUE(droite);
        EXPECT_EQ(droite->x1(), c.gauche);
        EXPECT_EQ(droite->x2(), 942);
        EXPECT_EQ(droite->y1(), 84);
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(ligne(U"pointe", k));
            EXPECT_EQ(ligne(U"pointe", k)->x1(), 936);
            EXPECT_EQ(ligne(U"pointe", k)->y1(), k == 0 ? 78 : 90);
            EXPECT_EQ(ligne(U"pointe", k)->x2(), 942);
        }
        for (int i = 0; i < c.nombre; ++i) {
            SCOPED_TRACE(i);
            const LineControl* g = ligne(U"graduation", i);
            ASSERT_TRUE(g);
            const double x = c.premierX + c.pas * i;
            EXPECT_EQ(g->x1(), x);
            const bool longue = std::find(c.longues.begin(), c.longues.end(), i) != c.longues.end();
            EXPECT_EQ(g->y2() - g->y1(), longue ? 8 : 4);
            const auto* l = dynamic_cast<const Label*>(f.control(U"valeur", i));
            ASSERT_TRUE(l);
            EXPECT_NEAR(l->left + l->width / 2, x, 1e-9);
            EXPECT_EQ(l->font->size, longue ? 8.25 : 6);
            EXPECT_GT(l->top, 84 + (longue ? 8 : 4));
        }
        EXPECT_FALSE(ligne(U"graduation", c.nombre));
        EXPECT_EQ(control("valeur")["text"].toString(), q(c.premiere));
        const auto* derniere = dynamic_cast<const Label*>(f.control(U"valeur", c.nombre - 1));
        EXPECT_EQ(toUtf8(derniere->caption()), c.derniere);
    }
}

} // namespace
