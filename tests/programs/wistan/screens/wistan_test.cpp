// Wistan driven through the player, its timers on the fake clock: the start, the choice of
// families, the answer editor, the time limit, the judging bands with the shot and the help,
// the exits and FIN.
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "programs/wistan/ecran_wistan.h"
#include "programs/wistan/presentation.h"
#include "programs/wistan/wistan.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace wistan;

const char* const kBlancs7 = "       ";

class WistanScreens : public ::testing::Test, protected LectureEcran {
  protected:
    WistanScreens() { p = std::make_unique<Player>(makeProgram("wistan"), 5); }

    VariablesWistan& v() { return static_cast<ProgrammeWistan&>(p->program()).v; }
    Wistan& jeu() { return *p->app().find<Wistan>(U"Wistan"); }
    bool loaded(const char* name) { return p->dump()["loaded"].toArray().contains(q(name)); }
    QString texte(const char* nom) { return control(nom)["text"].toString(); }
    bool coche(int i) { return p->app().find<Presentation>(U"présentation")->Table[i]->checked; }
    QString enonce() { return QString::fromStdString(toUtf8(jeu().jeu.enonce)); }
    // Ticks the families given as 1, 2, 3 and opens the game.
    void commence(const char* familles = "123") {
        for (const char* f = familles; *f; ++f)
            p->script(std::string("click Table(") + *f + ")");
        p->script("click flèche");
        ASSERT_EQ(screen(), "Wistan");
    }
    // Types an answer and validates it with Enter.
    void repond(long long valeur) { p->script("type " + std::to_string(valeur) + "\nkey Enter"); }
    // A question with a chosen exact result.
    void resultat(float r) { jeu().jeu.resultatExact = r; }
    double distanceAuCentre() {
        return std::hypot(jeu().jeu.xImpact - 750.0, jeu().jeu.yImpact - 250.0);
    }
    // The colour of the pixel at (x, y) points of the active screen.
    QColor pixel(double x, double y) {
        QTemporaryDir dir;
        const QString f = dir.filePath("s.png");
        EXPECT_TRUE(p->png(f));
        const QImage img(f);
        return img.pixelColor(int(x * 4 / 3), int(y * 4 / 3));
    }
};

// ---- start and présentation ----

TEST_F(WistanScreens, StartsOnPresentationWithItsTextsAsTheyStand) {
    EXPECT_EQ(screen(), "présentation");
    EXPECT_FALSE(loaded("Accueil"));
    const struct {
        const char* nom;
        const char* texte;
    } labels[] = {
        {"titre", "Les Wistan"},
        {"Label7", "Je vais te proposer des calculs compliqués."},
        {"Label5", "Le but du jeu n'est pas de trouver  la réponse exacte,"},
        {"Label6", "mais d'essayer d'en être le plus poche possible."},
        {"Label2", "Attention :"},
        {"Label8", " Il faut répondre en moins de 30 secondes."},
        {"Label3", "Quand ta réponse  clignotera sur la cible"},
        {"Label4", "tu marqueras les points indiqués ci-dessous."},
        {"réponse_exacte", "la réponse exacte est au centre de la cible"},
        {"Label25", "Choisis tes opérations"},
        {"Label1", "+10"},
        {"Label9", "+5"},
        {"Label24", "-5"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(texte(l.nom), q(l.texte)) << l.nom;
    std::map<QString, int> valeurs;
    for (int i : {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24})
        ++valeurs[texte(("Label" + std::to_string(i)).c_str())];
    EXPECT_EQ(valeurs,
              (std::map<QString, int>{{"+10", 1}, {"+5", 4}, {"+1", 4}, {"0", 4}, {"-5", 4}}));
    QStringList cases;
    for (const auto& c : p->dump()["controls"].toArray())
        if (c.toObject()["name"] == "Table") cases << c.toObject()["text"].toString();
    EXPECT_EQ(cases, QStringList({"Additions, soustractions", "Multiplications", "Divisions"}));
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(coche(i));
    EXPECT_TRUE(visible("Shape4"));
}

// "Attention :" in bold is wider than the room the Part leaves it: the warning goes on where
// it ends, on the same line.
TEST_F(WistanScreens, TheWarningReadsWholeAfterAttention) {
    const QJsonObject attention = control("Label2"), consigne = control("Label8");
    EXPECT_EQ(attention["text"].toString(), q("Attention :"));
    EXPECT_EQ(consigne["text"].toString(), q(" Il faut répondre en moins de 30 secondes."));
    EXPECT_EQ(attention["left"].toDouble(), 132);
    EXPECT_EQ(attention["width"].toDouble(), 72);
    EXPECT_EQ(consigne["left"].toDouble(), 204);
    EXPECT_EQ(attention["top"].toDouble(), 180);
    EXPECT_EQ(consigne["top"].toDouble(), 180);
}

TEST_F(WistanScreens, TheArrowWaitsForAFamily) {
    p->script("click flèche");
    EXPECT_EQ(screen(), "présentation");
    p->script("click Table(2)\nclick Table(2)\nclick flèche");
    EXPECT_EQ(screen(), "présentation") << "ticked then unticked: refused again";
    EXPECT_EQ(v().operationsChoisies[2], 0);
    EXPECT_FALSE(coche(2));
    p->script("click Table(2)");
    EXPECT_EQ(v().operationsChoisies[2], 1);
    EXPECT_TRUE(coche(2));
    p->script("click flèche");
    EXPECT_EQ(screen(), "Wistan");
    EXPECT_FALSE(loaded("présentation"));
}

TEST_F(WistanScreens, PresentationTakesNoKeyAndItsStopArrowSaysGoodbye) {
    p->script("click Table(1)\nkey Esc\nkey Enter\nkey Right\ntype 5");
    EXPECT_EQ(screen(), "présentation");
    EXPECT_EQ(v().operationsChoisies[1], 1);
    p->script("click arret");
    EXPECT_EQ(screen(), "Aurevoir");
    EXPECT_TRUE(loaded("présentation"));
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

// ---- the question ----

TEST_F(WistanScreens, OnlyDivisionsWhenOnlyTheyAreTicked) {
    commence("3");
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(jeu().jeu.typeOperation, Division);
        EXPECT_TRUE(enonce().contains(" : "));
        repond(1);
        p->script("key Space");
    }
}

TEST_F(WistanScreens, QuestionIsShownLeftOfTheApproxSign) {
    commence();
    EXPECT_EQ(texte("Calcul"), enonce() + "        ?");
    EXPECT_EQ(v().chronoActif, 1);
    EXPECT_EQ(texte("chronometre"), "0");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(visible("commentaire"));
    EXPECT_FALSE(visible("Titre_aide"));
    EXPECT_EQ(texte("réponse_exacte"), "");
    jeu().setFont(U"Times New Roman", 48);
    EXPECT_DOUBLE_EQ(control("Calcul")["left"].toDouble(),
                     320 - jeu().textWidth(jeu().jeu.enonce) + jeu().jeu.decalageCalcul);
    EXPECT_EQ(control("environ")["left"].toDouble(), 330);
}

// ---- the answer ----

TEST_F(WistanScreens, AnswerEditor) {
    const struct {
        const char* touches;
        const char* reponse;
        const char* affiche; // after the question and seven blanks
    } cas[] = {
        {"type 0\ntype 7", "0", "0 ?"},
        {"type 00", "0", "0 ?"},
        {"type 123\nkey Backspace", "", " ?"},
        {"type 12345678", "12345678", "12 345 678 ?"},
        {"type 123456789", "12345678", "12 345 678 ?"},
        {"type 1234", "1234", "1 234 ?"},
        {"type 4a,.-5", "45", "45 ?"},
        {"key Enter", "", " ?"},
        {"type =", "", " ?"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touches);
        p = std::make_unique<Player>(makeProgram("wistan"), 5);
        commence();
        p->script(c.touches);
        EXPECT_EQ(QString::fromStdString(toUtf8(v().reponse)), q(c.reponse));
        EXPECT_EQ(texte("Calcul"), enonce() + kBlancs7 + q(c.affiche));
        EXPECT_EQ(v().chronoActif, 1) << "not judged";
    }
}

// ---- time limit ----

TEST_F(WistanScreens, NothingTypedIsJudgedAtThirtySeconds) {
    commence("2");
    p->script("wait 29.9");
    EXPECT_EQ(v().chronoActif, 1);
    EXPECT_EQ(texte("chronometre"), " 29");
    EXPECT_FALSE(visible("commentaire"));
    p->script("wait 0.1");
    EXPECT_EQ(v().chronoActif, 0);
    EXPECT_EQ(texte("chronometre"), " 30");
    EXPECT_EQ(texte("Calcul"), enonce() + kBlancs7 + "0");
    EXPECT_EQ(texte("commentaire"), "Dommage, tu perds 5 points");
    EXPECT_TRUE(visible("commentaire"));
    EXPECT_TRUE(visible("Titre_aide"));
    EXPECT_TRUE(shows(jeu().jeu.texteArrondi1 + U" ×" + jeu().jeu.texteArrondi2 + U" = " +
                          jeu().jeu.texteResultatArrondi,
                      340, 15));
    EXPECT_TRUE(shows(" Score = 0", 470, 15));
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    EXPECT_EQ(texte("réponse_exacte"),
              "la réponse exacte est " +
                  QString::fromStdString(toUtf8(texteSigneGroupe(jeu().jeu.resultatExact))));
    p->script("wait 5");
    EXPECT_EQ(texte("chronometre"), " 30") << "the clock stops counting";
}

// The clock is not re-phased for a new question: it is judged on the 30th tick.
TEST_F(WistanScreens, LaterQuestionsAreJudgedOnTheirThirtiethTick) {
    commence();
    p->script("wait 30.5\nkey Space");
    ASSERT_EQ(v().chronoActif, 1);
    p->script("wait 29.25");
    EXPECT_EQ(v().chronoActif, 1);
    p->script("wait 0.25");
    EXPECT_EQ(v().chronoActif, 0);
}

// ---- judging ----

TEST_F(WistanScreens, EstimatesScoreByTheirBands) {
    const struct {
        const char* quoi;
        float resultat;
        long long estimation;
        const char* commentaire;
        int points;
        bool aide;
    } cas[] = {
        {"exact", 4536, 4536, "Excellent, tu marques 10 points", 10, false},
        {"0.9 x", 1000, 900, "Bravo, tu marques 1 point", 1, false},
        {"20/19 x", 1900, 2000, "Trés bien, tu marques 5 points", 5, false},
        {"twice", 1000, 2000, "Trop loin, tu ne marques rien", 0, true},
        {"half", 1000, 500, "Trop loin, tu ne marques rien", 0, true},
        {"far", 1000, 9, "Dommage, tu perds 5 points", 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        p = std::make_unique<Player>(makeProgram("wistan"), 5);
        commence("1");
        resultat(c.resultat);
        repond(c.estimation);
        EXPECT_EQ(v().nbPoints, c.points);
        EXPECT_EQ(texte("commentaire"), q(c.commentaire));
        EXPECT_EQ(visible("Titre_aide"), c.aide);
        EXPECT_TRUE(
            shows(QString(" Score =") + (c.points < 0 ? "" : " ") + QString::number(c.points)));
        EXPECT_EQ(texte("Calcul"), enonce() + kBlancs7 +
                                       QString::fromStdString(toUtf8(
                                           texteDeuxPas(fromUtf8(std::to_string(c.estimation))))));
        EXPECT_TRUE(v().reponse.empty());
        EXPECT_TRUE(visible("flèche"));
    }
}

TEST_F(WistanScreens, ExactEstimateLandsThreePointsFromTheCentreAndBlinks) {
    commence("2");
    repond(static_cast<long long>(jeu().jeu.resultatExact));
    EXPECT_EQ(v().nbPoints, 10);
    EXPECT_NEAR(distanceAuCentre(), 3, 1e-4);
    // Moved off the ring labels, in a ring of another colour than its hiding one.
    const double x = 780, y = 270;
    jeu().jeu.xImpact = x;
    jeu().jeu.yImpact = y;
    // Nothing before the 10th tick of Timer2, then shown and hidden in turn, shown at last.
    const struct {
        double t; // seconds since the judging
        int couleur;
    } etapes[] = {{0.055, 12}, {0.105, 0}, {0.205, 14}, {0.305, 0},
                  {1.605, 14}, {1.705, 0}, {2.5, 0}};
    double ecoule = 0;
    for (const auto& e : etapes) {
        p->script("wait " + std::to_string(e.t - ecoule));
        ecoule = e.t;
        const Rgb c = paletteColor(e.couleur);
        EXPECT_EQ(pixel(x, y), QColor(c.r, c.g, c.b)) << e.t;
    }
}

TEST_F(WistanScreens, ALossBelowZeroShowsZero) {
    commence("1");
    v().nbPoints = 3;
    repond(1);
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_TRUE(shows(" Score = 0", 470, 15));
}

// ---- exits ----

TEST_F(WistanScreens, EscLeavesAnOpenQuestionAndAsksTheNextAfterAVerdict) {
    commence();
    p->script("type 12\nkey Esc");
    EXPECT_EQ(screen(), "Aurevoir");
    EXPECT_TRUE(loaded("Wistan"));
    p->script("wait 30");
    EXPECT_EQ(v().chronoActif, 0) << "judged behind the goodbye screen";

    p = std::make_unique<Player>(makeProgram("wistan"), 5);
    commence();
    repond(7);
    const QString avant = enonce();
    p->script("key Esc");
    EXPECT_EQ(screen(), "Wistan");
    EXPECT_EQ(v().chronoActif, 1);
    EXPECT_NE(enonce(), avant);
    EXPECT_FALSE(visible("flèche"));
}

TEST_F(WistanScreens, ArrowsAfterAVerdict) {
    commence();
    repond(7);
    p->script("click flèche");
    EXPECT_EQ(v().chronoActif, 1);
    EXPECT_FALSE(visible("flèche"));
    repond(7);
    p->script("click arret");
    EXPECT_EQ(screen(), "Aurevoir");
    EXPECT_TRUE(loaded("Wistan"));
}

// ---- FIN ----

TEST_F(WistanScreens, AboveNinetyNinePointsTheNextQuestionIsFin) {
    const struct {
        const char* touche;
        const char* montre;
    } cas[] = {{"key Enter", "Aurevoir"},    {"key Esc", "Aurevoir"}, {"key Right", "Aurevoir"},
               {"click flèche", "Aurevoir"}, {"type 5", "FIN"},       {"key Left", "FIN"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touche);
        p = std::make_unique<Player>(makeProgram("wistan"), 5);
        commence();
        v().nbPoints = 95;
        repond(static_cast<long long>(jeu().jeu.resultatExact));
        EXPECT_EQ(v().nbPoints, 105);
        p->script("key Space");
        ASSERT_EQ(screen(), "FIN");
        EXPECT_TRUE(loaded("Wistan"));
        EXPECT_EQ(texte("texte2"), "Félicitations");
        EXPECT_EQ(v().nbPoints, 0) << "reset when FIN loads";
        v().nbPoints = 7;
        p->script(c.touche);
        EXPECT_EQ(screen(), q(c.montre));
        EXPECT_EQ(v().nbPoints, std::string(c.touche) == "key Left" ? 7 : 0);
    }
}

TEST_F(WistanScreens, ExactlyNinetyNineGoesOn) {
    commence();
    repond(1);
    v().nbPoints = 99;
    p->script("key Space");
    EXPECT_EQ(screen(), "Wistan");
}

} // namespace
