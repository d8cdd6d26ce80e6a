// Hepsin driven through the player: the home screen's cycle, the rules screens, the answer
// editor, the verdicts and the correction sweep of part 1, the scoring of part 2 and FIN.
#include <QJsonArray>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "programs/hepsin/geometrie.h"
#include "programs/hepsin/hepsin.h"
#include "programs/hepsin/questions.h"
#include "tests/support/lecture_ecran.h"

namespace {
using namespace hepsin;

const char* const kFauxTexte = "  FAUX  ";
const char* const kBravo = "  BRAVO  ";
const char* const kInferieur = " Cet angle est inférieur à 180°";

class HepsinScreens : public ::testing::Test, protected LectureEcran {
  protected:
    HepsinScreens() { restart(1); }
    void restart(std::uint64_t seed) { p = std::make_unique<Player>(makeProgram("hepsin"), seed); }
    VariablesHepsin& v() { return static_cast<Hepsin&>(p->program()).v; }
    double temps() { return p->clock().monotonic(); }

    void ouvrePartie1() {
        p->script("click Commande2\nkey Right");
        ASSERT_EQ(screen(), "PARTIE1");
    }
    void ouvrePartie2() {
        p->script("click Commande3\nclick flèche\nclick flèche\nclick flèche");
        ASSERT_EQ(screen(), "PARTIE2");
    }
    // The question's measure replaced before the pupil answers; its sides follow.
    void mesure(int m) {
        v().mesure = m;
        v().secondCote = v().premierCote + m;
        v().mesureEspacee = texteEspace(m);
    }
    void repondJuste() { p->script("type " + std::to_string(v().mesure) + "\nkey Enter"); }

    QString message() {
        const QJsonObject m = control("message");
        return m["visible"].toBool() ? m["text"].toString() : QString();
    }
    std::set<QString> loaded() {
        std::set<QString> s;
        for (const auto& f : p->dump()["loaded"].toArray())
            s.insert(f.toString());
        return s;
    }
    // The runs printed in a font size, in order.
    std::vector<QString> runsOfSize(double size) {
        std::vector<QString> s;
        for (const auto& e : p->dump()["texts"].toArray())
            if (e.toObject()["size"].toDouble() == size)
                s.push_back(e.toObject()["text"].toString());
        return s;
    }
    QJsonObject run(const QString& text, double size) {
        for (const auto& e : p->dump()["texts"].toArray())
            if (e.toObject()["text"].toString() == text && e.toObject()["size"].toDouble() == size)
                return e.toObject();
        ADD_FAILURE() << "no run " << text.toStdString() << " in size " << size;
        return {};
    }
    // What the answer box shows after the answer: " ?" or "°".
    QString finCadre(double y) {
        QString last;
        for (const auto& e : p->dump()["texts"].toArray())
            if (e.toObject()["y"].toDouble() == y && e.toObject()["size"].toDouble() == 28)
                last = e.toObject()["text"].toString();
        return last;
    }
    bool texteVisible(int index) {
        for (const auto& c : p->dump()["controls"].toArray())
            if (c.toObject()["name"].toString() == "texte" &&
                c.toObject()["index"].toInt() == index)
                return c.toObject()["visible"].toBool();
        ADD_FAILURE() << "no texte(" << index << ")";
        return false;
    }
};

// ---- start-up and home ----

TEST_F(HepsinScreens, StartsOnTheHomeWithTheTablesFilled) {
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(loaded(), (std::set<QString>{"accueil"}));
    EXPECT_EQ(titre(), "Le Hepsin");
    EXPECT_EQ(control("Commande2")["text"].toString(), "mesure d'un angle");
    EXPECT_EQ(control("Commande3")["text"].toString(), "estimation d'un angle");
    EXPECT_EQ(control("Commande1")["text"].toString(), "Quitter");
    EXPECT_EQ(control("Commande3")["left"].toDouble(), 474);
    EXPECT_EQ(control("Commande1")["top"].toDouble(), 414);
    EXPECT_EQ(v().cosinus[0], 1.0f);
    EXPECT_EQ(v().moinsSinus[270], 1.0f);
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_EQ(v().xCentre, 380) << "the decoration is drawn";
}

// Keys on the home, back with Esc after each rules screen.
TEST_F(HepsinScreens, TheCycleArmsFirstThenOpensTheRulesInTurn) {
    const struct {
        const char* ouvre;
        int etape;
    } suite[] = {{"accueil", 1}, {"INTRO1", 0}, {"accueil", 1},
                 {"INTRO1", 2},  {"INTRO2", 1}, {"INTRO1", 2}};
    int n = 0;
    for (const auto& s : suite) {
        SCOPED_TRACE(++n);
        p->script("type x");
        EXPECT_EQ(screen(), q(s.ouvre));
        EXPECT_EQ(v().etapeCourante, s.etape);
        if (screen() != "accueil") p->script("key Esc");
        ASSERT_EQ(screen(), "accueil");
    }
}

TEST_F(HepsinScreens, HomeKeys) {
    const struct {
        const char* ligne;
        int avant;
        const char* ouvre;
        int apres;
    } cas[] = {
        {"key Right", 1, "INTRO1", 0}, {"key Enter", 1, "INTRO1", 0}, {"key Space", 2, "INTRO2", 1},
        {"type 7", 0, "accueil", 1},   {"key Left", 1, "accueil", 1}, {"key Down", 1, "accueil", 1},
        {"key F1", 1, "accueil", 1},   {"key Esc", 1, "Aurevoir", 1}, {"type x", 4, "accueil", 1},
        {"type x", 3, "accueil", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ligne) + " at " + std::to_string(c.avant));
        restart(1);
        v().etapeCourante = c.avant;
        p->script(c.ligne);
        EXPECT_EQ(screen(), q(c.ouvre));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

TEST_F(HepsinScreens, ButtonsOpenTheRulesAndTheGoodbye) {
    const struct {
        const char* bouton;
        const char* ecran;
    } cas[] = {{"Commande2", "INTRO1"}, {"Commande3", "INTRO2"}, {"Commande1", "Aurevoir"}};
    for (const auto& c : cas) {
        restart(1);
        p->script(std::string("click ") + c.bouton);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_TRUE(loaded().count("accueil"));
    }
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

// ---- part 1 ----

TEST_F(HepsinScreens, Intro1KeysAndArrows) {
    const struct {
        const char* ligne;
        const char* ouvre;
    } cas[] = {{"key Right", "PARTIE1"},    {"key Enter", "PARTIE1"}, {"type a", "PARTIE1"},
               {"click flèche", "PARTIE1"}, {"key Esc", "accueil"},   {"click arret", "accueil"},
               {"key Up", "INTRO1"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        restart(1);
        p->script("click Commande2");
        ASSERT_EQ(screen(), "INTRO1");
        EXPECT_EQ(control("texte3")["text"].toString(),
                  q("En cas d'erreur le score est remis à zéro"));
        p->script(c.ligne);
        EXPECT_EQ(screen(), q(c.ouvre));
        EXPECT_EQ(loaded().count("INTRO1"), screen() == "PARTIE1" ? 0u : 1u);
    }
}

TEST_F(HepsinScreens, AQuestionIsAnAngleThenTheProtractorThenTheBox) {
    const double t0 = temps();
    ouvrePartie1();
    EXPECT_EQ(control("partie")["text"].toString(), "Mesurer un angle au rapporteur");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(visible("message"));
    EXPECT_EQ(v().xCentre, 350);
    EXPECT_EQ(v().premierCote % 30, 0);
    EXPECT_EQ(v().mesure % 10, 0) << "score 0: a multiple of 10";
    EXPECT_TRUE(v().coteZero == v().premierCote || v().coteZero == v().secondCote);
    EXPECT_EQ(v().sensGraduation, v().coteZero == v().premierCote ? -1 : 1);
    EXPECT_TRUE(shows("Réponse", 180, 5, 620));
    EXPECT_EQ(finCadre(210), " ?");
    // One 0.1 s pause per ray, then 2 s.
    const int rayons = (v().mesure - 1) / 3 + 1;
    EXPECT_NEAR(temps() - t0, rayons * 0.1 + 2, 1e-6);
}

TEST_F(HepsinScreens, TheEditor) {
    const struct {
        const char* touches;
        const char32_t* reponse;
        const char* fin;
        const char32_t* message; // empty: hidden
    } cas[] = {
        {"type 0", U"", " ?", U""},
        {"type 1234", U" 1 2 3", "°", U""},
        {"type 105", U" 1 0 5", "°", U""},
        {"type 45\nkey Backspace", U" 4", " ?", U""},
        {"type 4\nkey Backspace\nkey Backspace", U"", " ?", U""},
        {"type a", U"", " ?", kQuelleMesure},
        {"key Space", U"", " ?", kQuelleMesure},
        {"type 4a", U" 4", " ?", kAppuieEntree},
        {"type 123-", U" 1 2 3", "°", kAppuieEntree},
        {"type a4", U" 4", " ?", U""},
        {"key Enter", U"", "", U""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touches);
        restart(2);
        ouvrePartie1();
        mesure(170);
        p->script(c.touches);
        EXPECT_EQ(v().reponse, c.reponse);
        if (*c.fin) {
            EXPECT_EQ(finCadre(210), q(c.fin));
        }
        EXPECT_EQ(message(), QString::fromStdString(toUtf8(c.message)));
        EXPECT_FALSE(visible("flèche"));
    }
}

// The prompt is wider than the room right of the message's place: it ends on the window's
// right edge, whole; a message that fits stands at its place again.
TEST_F(HepsinScreens, MessagesReadWholeInsideTheWindow) {
    restart(99);
    p->script("click Commande2\nkey Right\nkey 5\nkey a");
    EXPECT_EQ(message(), QString::fromStdString(toUtf8(kAppuieEntree)));
    QJsonObject m = control("message");
    EXPECT_EQ(m["width"].toDouble(), 449.25);
    EXPECT_EQ(m["left"].toDouble(), p->app().active()->clientWidth() - 449.25);
    EXPECT_EQ(m["top"].toDouble(), 306);
    p->script("key Backspace");
    repondJuste();
    EXPECT_EQ(message(), kBravo);
    m = control("message");
    EXPECT_EQ(m["left"].toDouble(), 618);
    EXPECT_EQ(m["top"].toDouble(), 306);
}

TEST_F(HepsinScreens, ARightAnswerScoresAndEnterAsksTheNext) {
    ouvrePartie1();
    repondJuste();
    EXPECT_EQ(message(), kBravo);
    EXPECT_EQ(v().nbPoints, 1);
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    EXPECT_TRUE(shows(" 1", 220, 3, 87));
    EXPECT_TRUE(shows("Score", 200, 3, 75));
    EXPECT_EQ(v().reponse, U"");
    p->script("key Enter");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(message(), "");
    EXPECT_EQ(finCadre(210), " ?") << "the key press finds nothing to do";
    EXPECT_EQ(v().reponse, U"");
}

TEST_F(HepsinScreens, AWrongAnswerResetsTheScoreAndShowsOnlyTheArrow) {
    ouvrePartie1();
    repondJuste();
    p->script("key Right");
    mesure(60);
    p->script("type 61\nkey Enter");
    EXPECT_EQ(message(), kFauxTexte);
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(shows("Score")) << "no score disc";
    EXPECT_EQ(finCadre(210), "°");
    p->script("type 5");
    EXPECT_EQ(v().reponse, U" 6 1") << "no editing once judged";
}

// After FAUX, Enter's key down runs the sweep and its key press redraws the answer.
TEST_F(HepsinScreens, TheSweepCountsAndLabelsTheScale) {
    const struct {
        int mesure;
        std::vector<QString> petits; // size 8, in order
        double duree;
    } cas[] = {
        {35, {"0"}, 0.30},
        {60, {"0", "30"}, 0.60 + 0.5},
        {4, {"0"}, 0},
        {75, {"0", "30", "60"}, 0.60 + 1.0},
        {100, {"0", "30", "60", "90"}, 0.90 + 1.5},
        {180, {"0", "30", "60", "90", "120", "150"}, 1.80 + 2.5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mesure);
        restart(3);
        ouvrePartie1();
        mesure(c.mesure);
        p->script("type 1\nkey Enter");
        ASSERT_EQ(message(), kFauxTexte);
        const double t0 = temps();
        p->script("key Enter");
        EXPECT_NEAR(temps() - t0, c.duree, 1e-6);
        EXPECT_EQ(runsOfSize(8), c.petits);
        EXPECT_EQ(runsOfSize(10), std::vector<QString>{QString::number(c.mesure)});
        EXPECT_EQ(v().reponse, texteEspace(c.mesure));
        EXPECT_EQ(finCadre(210), "°");
        EXPECT_FALSE(visible("message"));
        EXPECT_EQ(control("message")["text"].toString(), "");
        EXPECT_TRUE(visible("flèche"));
        EXPECT_TRUE(visible("arret"));
        EXPECT_TRUE(shows(" 0", 220, 3, 87));
        // Labels on the scale, counted from the zero side.
        const int s = v().sensGraduation;
        const Point zero = pointA(v(), v().coteZero, 130);
        EXPECT_NEAR(run("0", 8)["x"].toDouble(), zero.x, 1e-3);
        EXPECT_NEAR(run("0", 8)["y"].toDouble(), zero.y, 1e-3);
        const Point fin = pointA(v(), v().coteZero - s * c.mesure, 148);
        EXPECT_NEAR(run(QString::number(c.mesure), 10)["x"].toDouble(), fin.x, 1e-3);
        EXPECT_NEAR(run(QString::number(c.mesure), 10)["y"].toDouble(), fin.y, 1e-3);
        if (c.petits.size() > 1) {
            const Point trente = pointA(v(), v().coteZero - s * 30, 132);
            EXPECT_NEAR(run("30", 8)["x"].toDouble(), trente.x, 1e-3);
        }
        // The next Enter asks a new question.
        p->script("key Enter");
        EXPECT_FALSE(visible("flèche"));
        EXPECT_TRUE(runsOfSize(8).empty());
    }
}

TEST_F(HepsinScreens, TwoHundredForTwentyGoesStraightToTheNextQuestion) {
    ouvrePartie1();
    repondJuste();
    p->script("key Enter");
    mesure(20);
    p->script("type 200\nkey Enter");
    EXPECT_EQ(message(), q(kInferieur));
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    p->script("key Enter");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(runsOfSize(8).empty()) << "no sweep";
    EXPECT_EQ(finCadre(210), " ?");
}

TEST_F(HepsinScreens, EscOnAnOpenQuestionSweepsAndKeepsTheScore) {
    ouvrePartie1();
    for (int i = 0; i < 2; ++i) {
        repondJuste();
        p->script("key Enter");
    }
    ASSERT_EQ(v().nbPoints, 2);
    p->script("type 1\nkey Esc");
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_EQ(v().reponse, v().mesureEspacee);
    EXPECT_TRUE(visible("arret"));
    EXPECT_TRUE(shows(" 2", 220, 3, 87));
    EXPECT_EQ(runsOfSize(10), std::vector<QString>{QString::number(v().mesure)});
    p->script("key Esc");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_TRUE(loaded().count("PARTIE1"));
}

TEST_F(HepsinScreens, MeasuresFollowTheScoreUntilAFreeOne) {
    ouvrePartie1();
    for (int score = 0; score < 6; ++score) {
        SCOPED_TRACE(score);
        const int m = v().mesure;
        if (score < 2) {
            EXPECT_EQ(m % 10, 0);
        } else if (score < 4) {
            EXPECT_EQ(m % 10, 5);
        }
        EXPECT_EQ(p->dump()["vars"].toObject()["PARTIE1.anglesLibres"].toInt(), score < 4 ? 0 : 1);
        repondJuste();
        p->script("key Enter");
    }
    // A wrong answer: the score goes back to 0, the measures stay free.
    p->script("type 999\nkey Enter\nkey Enter");
    ASSERT_EQ(v().nbPoints, 0);
    EXPECT_EQ(p->dump()["vars"].toObject()["PARTIE1.anglesLibres"].toInt(), 1);
}

TEST_F(HepsinScreens, TenRightAnswersEndThePartAndFinResetsTheScoreEachTime) {
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        ouvrePartie1();
        for (int i = 0; i < 10; ++i) {
            if (i) p->script("key Right");
            repondJuste();
        }
        ASSERT_EQ(v().nbPoints, 10);
        EXPECT_EQ(message(), kBravo);
        EXPECT_TRUE(shows(" 10", 220, 3, 82));
        p->script("key Enter");
        ASSERT_EQ(screen(), "FIN");
        EXPECT_EQ(control("texte2")["text"].toString(), q("Félicitations"));
        EXPECT_EQ(v().nbPoints, 0);
        p->script(fois == 1 ? "key Left" : "type z");
        EXPECT_EQ(screen(), "accueil");
        EXPECT_TRUE(loaded().count("FIN"));
    }
    ouvrePartie1();
    EXPECT_FALSE(visible("flèche")) << "a normal question";
    EXPECT_EQ(v().nbPoints, 0);
}

TEST_F(HepsinScreens, FinArrowGoesThroughTheStartupScreen) {
    ouvrePartie1();
    v().cosinus[0] = 5;
    v().nbPoints = 9;
    repondJuste();
    p->script("key Enter");
    ASSERT_EQ(screen(), "FIN");
    p->script("click flèche");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(v().cosinus[0], 1.0f) << "the tables filled again";
    EXPECT_FALSE(loaded().count("intro"));
    EXPECT_EQ(v().xCentre, 380);
}

// ---- part 2 ----

TEST_F(HepsinScreens, Intro2RevealsTheRulesInTwoSteps) {
    p->script("click Commande3");
    ASSERT_EQ(screen(), "INTRO2");
    EXPECT_EQ(v().etapeCourante, 1);
    auto visibles = [&] {
        std::vector<int> s;
        for (int i = 0; i <= 8; ++i)
            if (texteVisible(i)) s.push_back(i);
        return s;
    };
    EXPECT_EQ(visibles(), std::vector<int>{0});
    p->script("click flèche");
    EXPECT_EQ(visibles(), (std::vector<int>{0, 1, 2, 3, 4}));
    p->script("key Esc\nclick Commande3");
    EXPECT_EQ(visibles(), (std::vector<int>{0, 1, 2, 3, 4})) << "kept while loaded";
    EXPECT_EQ(v().etapeCourante, 2);
    p->script("key Right");
    EXPECT_EQ(v().etapeCourante, 2) << "no key-down handling";
    p->script("type a");
    EXPECT_EQ(visibles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    p->script("type b");
    EXPECT_EQ(screen(), "PARTIE2");
    EXPECT_EQ(v().etapeCourante, 4);
    EXPECT_FALSE(loaded().count("INTRO2"));
    EXPECT_EQ(control("partie")["text"].toString(), "Estimer l'ordre de grandeur d'un angle");
    p->script("key Esc\nkey Esc\ntype x");
    EXPECT_EQ(screen(), "accueil") << "4 shows nothing";
    EXPECT_EQ(v().etapeCourante, 1);
}

TEST_F(HepsinScreens, AnEstimateIsScoredThenTheProtractorLaid) {
    const struct {
        int avant, mesure;
        const char* touches;
        int apres;
        const char* message;
    } cas[] = {
        {3, 120, "type 60\nkey Enter", 0, " C'est un angle obtus, tu perds 5 points "},
        {3, 90, "type 130\nkey Enter", 2, "  Dommage, tu perds 1 point  "},
        {9, 84, "type 91\nkey Enter", 5, " C'est un angle aigu, tu perds 5 points "},
        {3, 20, "type 200\nkey Enter", -2, " Il est inférieur à 180°, tu perds 5 points"},
        {0, 7, "key Esc", 1, "  BRAVO, tu marques 1 point  "},
        {4, 50, "type 50\nkey Enter", 9, "  Excellent, tu marques 5 points  "},
        {4, 50, "type 53\nkey Enter", 6, "  BRAVO, tu marques 2 points  "},
        {4, 50, "type 35\nkey Enter", 4, "  il y a trop d'écart, tu ne marques rien  "},
        {19, 50, "type 50\nkey Enter", 24, "  Excellent, tu marques 5 points  "},
        {4, 12, "type 5\nkey Backspace\nkey Esc", 4, "  il y a trop d'écart, tu ne marques rien  "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.mesure) + ": " + c.touches);
        restart(4);
        ouvrePartie2();
        EXPECT_FALSE(shows("Score")) << "no protractor nor disc before the verdict";
        v().nbPoints = c.avant;
        mesure(c.mesure);
        p->script(c.touches);
        EXPECT_EQ(v().nbPoints, c.apres);
        EXPECT_EQ(message(), q(c.message));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_TRUE(visible("arret"));
        EXPECT_EQ(finCadre(190), "°");
        EXPECT_TRUE(shows("Ta réponse", 160, 5, 615));
        EXPECT_TRUE(shows(num::signedText(c.apres), 200, 3, c.apres > 9 ? 82 : 87));
    }
}

TEST_F(HepsinScreens, ANegativeScoreStaysUntilTheNextVerdictFloorsIt) {
    ouvrePartie2();
    v().nbPoints = 3;
    p->script("type 200\nkey Enter");
    ASSERT_EQ(v().nbPoints, -2);
    p->script("key Enter");
    EXPECT_EQ(v().nbPoints, -2);
    EXPECT_FALSE(visible("flèche"));
    mesure(100);
    p->script("type 101\nkey Enter");
    EXPECT_EQ(v().nbPoints, 0) << "-2 + 2, floored";
}

TEST_F(HepsinScreens, MoreThan19PointsEndThePart) {
    const struct {
        int score;
        bool fin;
    } cas[] = {{19, false}, {20, true}, {24, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.score);
        restart(5);
        ouvrePartie2();
        p->script("key Esc");
        ASSERT_TRUE(visible("flèche"));
        v().nbPoints = c.score;
        p->script("key Right");
        EXPECT_EQ(screen(), c.fin ? "FIN" : "PARTIE2");
        if (c.fin) {
            EXPECT_EQ(v().nbPoints, 0);
            p->script("key Esc");
            EXPECT_EQ(screen(), "accueil");
        }
    }
}

TEST_F(HepsinScreens, FourExactEstimatesEndThePartThenHome) {
    ouvrePartie2();
    for (int i = 1; i <= 4; ++i) {
        repondJuste();
        ASSERT_EQ(v().nbPoints, 5 * i);
        p->script("key Enter");
    }
    ASSERT_EQ(screen(), "FIN");
    EXPECT_EQ(v().nbPoints, 0);
    p->script("key Right");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_TRUE(loaded().count("PARTIE2"));
}

TEST_F(HepsinScreens, EachEntryStartsFromZero) {
    ouvrePartie2();
    v().nbPoints = 10;
    p->script("key Esc\nkey Esc");
    ASSERT_EQ(screen(), "accueil");
    ouvrePartie1();
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_FALSE(visible("flèche"));
}

} // namespace
