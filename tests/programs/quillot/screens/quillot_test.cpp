// Quillot driven through the player: the layouts' shared check with a row per screen, the
// hints and corrections of each screen, the level chain, the end screens and the home cycle.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "framework/ecran_un_essai.h"
#include "framework/produit_binomes.h"
#include "programs/quillot/generateurs.h"
#include "programs/quillot/quillot.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace quillot;

// « ( 3 a - 4) ( 2 a + 5 ) = »
QuestionAlgebre produit() {
    return construitProduitBinomes({U"a", 3, 4, 2, 5, true, false, 1});
}
// « ( a + 1) ( a + 2 ) = »
QuestionAlgebre produitUnitaire() {
    return construitProduitBinomes({U"a", 1, 1, 1, 2, false, false, 1});
}
// « 2 ( 3 a + 4 ) = »
QuestionAlgebre facteur() {
    return construitDeveloppementNombre({U"a", 2, 3, 4, false, true});
}
// « 2 a ( 3 a + 4 ) = »
QuestionAlgebre monome() {
    return construitDeveloppementMonome({U"a", 2, 3, 4, false, true});
}
// 3 ( 2 a - 5 ) + 4 ( 3 + 2 a ): 14 a - 3
QuestionAlgebre somme() {
    Partie un{3, false, 2, 5, true, true, true};
    Partie deux{4, false, 2, 3, false, false, true};
    return construitSomme({U"a", un, false, deux});
}
// 3 a ( 2 a - 5 ) + 4 ( 3 + 2 a ): 6 a ² - 7 a + 12
QuestionAlgebre sommeCarres() {
    Partie un{3, true, 2, 5, true, true, true};
    Partie deux{4, false, 2, 3, false, false, true};
    return construitSomme({U"a", un, false, deux});
}

class QuillotScreens : public ::testing::Test, protected LectureEcran {
  protected:
    QuillotScreens() { p = std::make_unique<Player>(makeProgram("quillot"), 5); }

    AlgebraVariables& v() { return static_cast<Quillot&>(p->program()).v; }

    // Opens a screen from the home screen and puts a known question in place of the drawn one.
    void ouvre(const char* bouton, const QuestionAlgebre& question) {
        p->script(std::string("click ") + bouton);
        pose(question);
    }
    void montre(const char* ecran, const QuestionAlgebre& question) {
        p->app().show(fromUtf8(ecran));
        pose(question);
    }
    void pose(const QuestionAlgebre& question) {
        chargeQuestion(v(), question);
        if (auto* e = p->app().find<EcranUnEssai>(U"algebr31"))
            e->signeConstante = question.signeConstante;
    }
    void tape(const char* touches) { p->script(std::string("type ") + touches); }
    void repond(const char* ligne) {
        tape(ligne);
        p->script("key Enter");
    }
};

const char* const kReduire = "  c'est bien, continue à réduire  ";
const char* const kUns = " Bravo, il ne reste plus qu'à supprimer les 1 inutiles ";
const char* const kZeros = " Bravo, il ne reste plus qu'à supprimer les 0 inutiles ";

// ---- what both layouts share: right, kept step, useless 1 and 0 ----

TEST_F(QuillotScreens, LesDeuxDispositionsJugentParValeursPuisParForme) {
    struct Cas {
        const char* ecran;
        QuestionAlgebre (*question)();
        const char* ligne;
        const char* message; // null: "Bravo" and one point
        double ligneEtape;   // y of the kept step (0: none)
    } const cas[] = {
        {"algebr31", produit, "6a²+7a-20", nullptr, 0},
        {"algebr31", produit, "6a²+15a-8a-20", kReduire, 120},
        {"algebr31", produit, "6a²+7a-020", kZeros, 120},
        {"algebr31", produit, "6a²+7a-20+0a", kReduire, 120},
        {"algebr31", produitUnitaire, "1a²+3a+2", kUns, 120},
        {"algebr12", somme, "14a-3", nullptr, 0},
        {"algebr12", somme, "6a-15+12+8a", kReduire, 140},
        {"algebr12", somme, "14a-03", kZeros, 140},
        {"algebr22", sommeCarres, "6a²-7a+12", nullptr, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.ligne);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        montre(c.ecran, c.question());
        const int avant = v().nbReussites;
        repond(c.ligne);
        if (!c.message) {
            EXPECT_TRUE(shows("Bravo"));
            EXPECT_EQ(v().nbReussites, avant + 1);
            EXPECT_EQ(titre(), q("  Félicitations  "));
            EXPECT_TRUE(visible("arret") && visible("flèche"));
            EXPECT_TRUE(shows(q(" Score = ") + QString::number(avant + 1)));
        } else {
            EXPECT_TRUE(shows(c.message));
            EXPECT_EQ(v().nbReussites, avant);
            EXPECT_FALSE(visible("flèche"));
            EXPECT_TRUE(v().reponse.empty());
            EXPECT_EQ(v().ligneReponse, c.ligneEtape + 40);
            EXPECT_EQ(v().etapeCourante, 1);
        }
    }
}

// ---- algebr31: one attempt ----

TEST_F(QuillotScreens, Algebr31IndicesPuisCorrection) {
    const struct {
        const char* ligne;
        const char* aide;
    } cas[] = {
        {"6a²-23a-20", "               regarde bien les signes  "},
        {"6a+7a-20", "       tu as oublié le carré :  3 a x 2 a = 6 a ²"},
        {"6a²+7a-21", "              observe bien la correction "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        montre("algebr31", produit());
        repond(c.ligne);
        EXPECT_TRUE(shows("FAUX, ", 220, 0));
        EXPECT_TRUE(shows(c.aide, 250, 0));
        EXPECT_EQ(titre(), q(" Correction "));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));
        p->script("key Enter");
        EXPECT_TRUE(shows(" 6 a ² + 15 a - 8 a - 20", 120, 12));
        EXPECT_TRUE(shows(" 6 a ² + 7 a - 20", 160, 12));
        EXPECT_TRUE(shows("=", 160, 12));
        EXPECT_EQ(v().nbReussites, 0);
        EXPECT_TRUE(visible("arret") && visible("flèche"));
    }
}

TEST_F(QuillotScreens, Algebr31CarreOublieSurLaSecondeLigne) {
    montre("algebr31", produit());
    repond("6a²+15a-8a-20");
    repond("6a+7a-20");
    EXPECT_TRUE(shows("            où est passé le carré ? ", 250, 0));
}

// Esc judges the line as typed: unfinished lines are wrong answers, never a failure.
TEST_F(QuillotScreens, EchapJugeLesLignesInachevees) {
    const struct {
        const char* ecran;
        QuestionAlgebre (*question)();
        const char* ligne;
    } cas[] = {
        {"algebr31", produit, ""},     {"algebr31", produit, "6a²+"},
        {"algebr12", somme, "(14a+3"}, {"algebr12", somme, "999(999(99"},
        {"algebr11", facteur, "6a-"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.ligne);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        montre(c.ecran, c.question());
        if (*c.ligne) tape(c.ligne);
        p->script("key Esc");
        EXPECT_TRUE(shows("FAUX, "));
        EXPECT_EQ(screen(), q(c.ecran));
    }
}

// Seed 1: five first parts answered right lead to « 2 ( 8 a + 2 ) + 2 ( 3 + 2 a ) » on
// algebr12, whose value 10(2a+1) a line with its bracket left open does not have.
TEST_F(QuillotScreens, EchapSurUneParentheseOuverteApresCinqPoints) {
    p = std::make_unique<Player>(makeProgram("quillot"), 1);
    p->script("click Commande2");
    for (int i = 0; i < 5; ++i) {
        const int b = v().valeurs[0], a = v().valeurs[1] - b;
        const std::string ligne =
            std::to_string(a) + toUtf8(v().lettre) + (b < 0 ? "" : "+") + std::to_string(b);
        repond(ligne.c_str());
        p->script("key Enter");
    }
    ASSERT_EQ(screen(), q("algebr12"));
    ASSERT_EQ(v().enonce, U" 2 ( 8 a + 2 ) + 2 ( 3 + 2 a )");
    tape("10(2a+1");
    p->script("key Esc");
    EXPECT_TRUE(shows("FAUX, "));
    EXPECT_FALSE(shows(" C'est exact, mais il reste encore des parenthèses "));
    EXPECT_EQ(v().nbEssais, 1);
}

// ---- algebr12, algebr22: two attempts ----

TEST_F(QuillotScreens, DeuxEssaisPuisLaCorrection) {
    montre("algebr12", somme());
    v().nbReussites = 7;
    repond("14a+3");
    EXPECT_TRUE(shows("        développe correctement chaque parenthèse", 270, 0));
    EXPECT_EQ(v().nbEssais, 1);
    repond("14a-4");
    EXPECT_TRUE(shows("                    je te donne la correction", 270, 0));
    EXPECT_EQ(v().nbReussites, 5);
    EXPECT_FALSE(visible("flèche"));
    p->script("key Right"); // no character: nothing
    EXPECT_EQ(titre(), q("  Développe  "));
    p->script("key Enter");
    EXPECT_EQ(titre(), q(" Correction "));
    EXPECT_TRUE(shows(" 6 a - 15 + 12 + 8 a", 140, 12));
    EXPECT_TRUE(shows(" 14 a - 3", 180, 12));
    EXPECT_TRUE(shows(" Score = 5"));
    EXPECT_EQ(v().nbReussites, 5);
}

TEST_F(QuillotScreens, DeuxEssaisLesIndices) {
    const struct {
        const char* ecran;
        QuestionAlgebre (*question)();
        const char* etape; // an exact line first, or empty
        const char* ligne;
        const char* aide;
    } cas[] = {
        {"algebr12", somme, "", "(14a+3)", "                supprime les parenthèses "},
        {"algebr12", somme, "", "6a-15-12-8a",
         "                  fais bien attention aux signes  "},
        {"algebr12", somme, "6a-15+12+8a", "14a",
         "                  tu as le droit à un autre essai "},
        {"algebr22", sommeCarres, "", "6a-7a+12", "    il doit y avoir des carrés car a x a = a ²"},
        {"algebr22", sommeCarres, "", "6a²-7a+13",
         "        développe correctement chaque parenthèse"},
        {"algebr22", sommeCarres, "", "(6a²-7a+13)", "     développe d'abord chaque parenthèse "},
        {"algebr22", sommeCarres, "", "6a²-15a-12-8a",
         "                         vérifie tes signes  "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.ligne);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        montre(c.ecran, c.question());
        if (*c.etape) repond(c.etape);
        p->script("key Space");
        repond(c.ligne);
        EXPECT_TRUE(shows(c.aide, 270, 0));
        EXPECT_EQ(v().nbReussites, 5);
    }
}

// An exact step without brackets stays when the correction comes.
TEST_F(QuillotScreens, LaCorrectionGardeLEtapeExacte) {
    montre("algebr12", somme());
    repond("6a-15+12+8a");
    p->script("key Space");
    repond("14a");
    repond("15a");
    p->script("key Enter");
    EXPECT_TRUE(shows("6 a - 1 5 + 1 2 + 8 a ", 140, 1));
    EXPECT_FALSE(shows(" 6 a - 15 + 12 + 8 a", 140, 12));
    EXPECT_TRUE(shows(" 14 a - 3", 180, 12));
}

// ---- algebr11, algebr21: the first parts ----

TEST_F(QuillotScreens, PremieresPartiesMessagesEtIndices) {
    const struct {
        const char* ecran;
        QuestionAlgebre (*question)();
        const char* ligne;
        const char* texte;
        bool faux;
    } cas[] = {
        {"algebr11", facteur, "8+6a", "Bravo", false},
        {"algebr11", facteur, "6a+08", " c'est exact, mais il y a des zéros inutiles", false},
        {"algebr11", facteur, "3a+3a+8", " c'est exact, mais il y a plus simple ", false},
        {"algebr11", facteur, "6a-8", "       attention au signe  ", true},
        {"algebr11", facteur, "6a+4", "tu dois multiplier les 2 termes de la parenthèse par 2",
         true},
        {"algebr21", monome, "6a²+8a", "Bravo", false},
        {"algebr21", monome, "6a²+1a", "tu dois multiplier les 2 termes de la parenthèse par 2 a",
         true},
        {"algebr21", monome, "6a+8a", "            tu as oublié le carré :   2 a x 3 a = 6 a ²",
         true},
        {"algebr21", monome, "6a²-8a", "       attention au signe  ", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.ligne);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        montre(c.ecran, c.question());
        v().nbReussites = 3;
        repond(c.ligne);
        EXPECT_TRUE(shows(c.texte));
        EXPECT_EQ(v().nbReussites, c.faux ? 2 : std::string(c.texte) == "Bravo" ? 4 : 3);
        if (!c.faux && std::string(c.texte) != "Bravo") {
            // the line stays editable, with no step line
            EXPECT_FALSE(v().reponse.empty());
            EXPECT_FALSE(visible("flèche"));
        }
    }
}

TEST_F(QuillotScreens, Algebr21UnsInutilesEtToucheCarree) {
    montre("algebr21", construitDeveloppementMonome({U"a", 1, 1, 4, false, true}));
    repond("1a²+4a");
    EXPECT_TRUE(shows(" c'est exact, mais il y a des 1 inutiles"));
    EXPECT_FALSE(visible("touchecarrée"));
    p->script("key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
              "key Backspace\ntype a+4a\nkey Enter");
    EXPECT_TRUE(shows("            tu as oublié le carré :   a x a = a ²"));
    EXPECT_TRUE(visible("touchecarrée"));
    p->script("key Enter");
    EXPECT_TRUE(shows(" a ² + 4 a", 120, 12));
    p->script("key Enter");
    EXPECT_FALSE(visible("touchecarrée"));
}

// ---- the level chain ----

TEST_F(QuillotScreens, RelaisACinqPointsPuisFinDuNiveau) {
    const struct {
        const char* bouton;
        const char* premier;
        const char* second;
        const char* fin;
        const char* texte;
    } niveaux[] = {
        {"Commande2", "algebr11", "algebr12", "FIN1", "Tu as passé avec succés le premier niveau"},
        {"Commande3", "algebr21", "algebr22", "FIN2", "Tu as passé avec succés le second niveau"},
    };
    for (const auto& n : niveaux) {
        SCOPED_TRACE(n.premier);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        p->script(std::string("click ") + n.bouton);
        EXPECT_EQ(screen(), q(n.premier));
        v().nbReussites = 4;
        pose(n.premier == std::string("algebr11") ? facteur() : monome());
        repond(n.premier == std::string("algebr11") ? "6a+8" : "6a²+8a");
        EXPECT_EQ(v().nbReussites, 5);
        p->script("key Right");
        EXPECT_EQ(screen(), q(n.second));
        EXPECT_EQ(v().nbReussites, 5);
        EXPECT_TRUE(p->app().find(fromUtf8(n.premier)));
        v().nbReussites = 9;
        const bool carres = n.second == std::string("algebr22");
        pose(carres ? sommeCarres() : somme());
        repond(carres ? "6a²-7a+12" : "14a-3");
        p->script("key Right");
        EXPECT_EQ(screen(), q(n.fin));
        EXPECT_EQ(v().nbReussites, 0);
        EXPECT_TRUE(shows(n.texte) || control("Etiquette1")["text"].toString() == q(n.texte));
        p->script("type z");
        EXPECT_EQ(screen(), q(n.fin));
        p->script("key Enter");
        EXPECT_EQ(screen(), q("accueil"));
        EXPECT_EQ(v().nbReussites, 0);
    }
}

TEST_F(QuillotScreens, Niveau3FinitSurFin3) {
    p->script("click Commande4");
    v().nbReussites = 9;
    pose(produit());
    repond("6a²+7a-20");
    p->script("key Right");
    EXPECT_EQ(screen(), q("FIN3"));
    EXPECT_EQ(v().nbReussites, 0);
    p->script("key Right");
    EXPECT_EQ(screen(), q("accueil"));
}

// A score carried above 5 back to a first part: the level still ends at 10.
TEST_F(QuillotScreens, PremierePartieAuDelaDeDixFinitLeNiveau) {
    p->script("click Commande2");
    v().nbReussites = 9;
    pose(facteur());
    repond("6a+8");
    p->script("key Right");
    EXPECT_EQ(screen(), q("FIN1"));
    EXPECT_EQ(v().nbReussites, 0);
}

TEST_F(QuillotScreens, SortiesDesPremiersEcrans) {
    const struct {
        const char* bouton;
        const char* ecran;
        const char* touche; // "key Esc" or "click arret"
        int score;
        bool decharge;    // the screen unloaded itself
        bool accueilNeuf; // the home screen loaded anew
    } cas[] = {
        {"Commande2", "algebr11", "key Esc", 0, true, false},
        {"Commande2", "algebr11", "click arret", 4, true, false},
        {"Commande3", "algebr21", "key Esc", 0, false, true},
        {"Commande3", "algebr21", "click arret", 0, false, true},
        {"Commande4", "algebr31", "key Esc", 0, false, false},
        {"Commande4", "algebr31", "click arret", 4, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.touche);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        v().etapeCourante = 3;
        p->script(std::string("click ") + c.bouton);
        v().nbReussites = 4;
        p->script("key Esc\nkey Enter"); // a wrong empty line, then its correction
        v().nbReussites = 4;
        v().etapeCourante = 3;
        p->script(c.touche);
        EXPECT_EQ(screen(), q("accueil"));
        EXPECT_EQ(v().nbReussites, c.score);
        EXPECT_EQ(p->app().find(fromUtf8(c.ecran)) == nullptr, c.decharge);
        EXPECT_EQ(v().etapeCourante, c.accueilNeuf ? 1 : 3);
    }
}

// ---- accueil ----

TEST_F(QuillotScreens, CycleDuClavier) {
    const struct {
        int index;
        const char* ouvre;
        int apres;
    } cas[] = {{1, "algebr11", 2},
               {2, "algebr21", 3},
               {3, "algebr31", 4},
               {4, "Aurevoir", 1},
               {0, "accueil", 1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.index);
        p = std::make_unique<Player>(makeProgram("quillot"), 5);
        v().etapeCourante = c.index;
        p->script("key Right");
        EXPECT_EQ(screen(), q(c.ouvre));
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
    p = std::make_unique<Player>(makeProgram("quillot"), 5);
    p->script("key Esc");
    EXPECT_EQ(screen(), q("Aurevoir"));
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

} // namespace
