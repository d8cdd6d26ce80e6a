// Nelbrath driven through the player: the home cycle, each level to its end screen, the exits,
// the products screen's differences, the identities screen's hints and three correction steps,
// and the general-case screen's attempts, corrections and editor.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "programs/nelbrath/cas_general.h"
#include "programs/nelbrath/generateurs.h"
#include "programs/nelbrath/identites.h"
#include "programs/nelbrath/nelbrath.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace nelbrath;

// ( a + 1 ) ²: 1, 4, 9; wrong values at 2: 3 (the other identity), 5 (no double product).
QuestionIdentite carreSimple() {
    return construitIdentite({U"a", 1, 1, 1, false, true});
}
// ( 3 a - 5 ) ( 3 a + 5 ): -25, -16, 11.
QuestionIdentite produitSommeDifference() {
    return construitIdentite({U"a", 2, 3, 5, true, true});
}
// 3 a - 5 + ( a + 2 ) ²: a ² + 7 a - 1, one "²" expected, an identity.
QuestionCasGeneral casGeneral() {
    return construitCasGeneral({U"a",
                                {GenrePartie::Binome, 3, 5, 1, 1, true, false, true},
                                false,
                                {GenrePartie::Carre, 1, 2, 1, 1, false, false, true}});
}

const char* const kObserve = "                   observe bien la correction";

class NelbrathScreens : public ::testing::Test, protected LectureEcran {
  protected:
    NelbrathScreens() { nouveau(); }
    void nouveau() { p = std::make_unique<Player>(makeProgram("nelbrath"), 5); }

    AlgebraVariables& v() { return static_cast<Nelbrath&>(p->program()).v; }
    bool loaded(const char* name) { return p->dump()["loaded"].toArray().contains(q(name)); }

    void identite(const QuestionIdentite& question) {
        p->script("click Commande3");
        chargeQuestion(v(), question.question);
        p->app().find<nelbrath::Identites>(U"algebre2")->typeIdentite = question.typeIdentite;
    }
    void general(const QuestionCasGeneral& question) {
        p->script("click Commande4");
        chargeQuestion(v(), question.question);
        auto* e = p->app().find<nelbrath::CasGeneral>(U"algebre3");
        e->contientIdentite = question.contientIdentite;
        e->signeEntreParties = question.signeEntreParties;
    }
    void tape(const char* touches) { p->script(std::string("type ") + touches); }
    void repond(const char* ligne) {
        tape(ligne);
        p->script("key Enter");
    }
    // The reduced result of algebr31's question, as typed.
    std::string ligneReduite() {
        std::string ligne;
        for (char32_t c : v().morceaux[11])
            if (c != U' ') ligne += toUtf8(Text(1, c));
        return ligne;
    }
};

// ---- home and level flow ----

TEST_F(NelbrathScreens, AccueilOuvreChaqueEcran) {
    const struct {
        const char* action;
        const char* ecran;
    } cas[] = {
        {"key Right", "algebr31"},       {"key Enter", "algebr31"},
        {"type q", "algebr31"},          {"key Esc", "Aurevoir"},
        {"click Commande2", "algebr31"}, {"click Commande3", "algebre2"},
        {"click Commande4", "algebre3"}, {"click Commande1", "Aurevoir"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.action);
        nouveau();
        EXPECT_EQ(control("Commande2")["text"].toString(), q("( 2 a + 3 )( 4a + 5 )"));
        p->script(c.action);
        EXPECT_EQ(screen(), q(c.ecran));
        // A level unloads the home screen; the goodbye screen leaves it loaded.
        EXPECT_EQ(loaded("accueil"), q(c.ecran) == q("Aurevoir"));
    }
}

TEST_F(NelbrathScreens, ChaqueNiveauJusquaSonEcranDeFin) {
    const struct {
        const char* bouton;
        int scoreDepart;
        int avant; // the score before the last success
        const char* juste;
        const char* fin;
        const char* texte;
    } cas[] = {
        {"Commande2", 0, 9, "", "FIN1", "Tu as passé avec succés le premier niveau"},
        {"Commande3", 0, 8, "a²+2a+1", "FIN2", "Tu as passé avec succés le second niveau"},
        {"Commande4", 1, 9, "a²+7a-1", "FIN3", "Tu as passé avec succés tous les niveaux"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fin);
        nouveau();
        if (q(c.bouton) == q("Commande3"))
            identite(carreSimple());
        else if (q(c.bouton) == q("Commande4"))
            general(casGeneral());
        else
            p->script("click Commande2");
        EXPECT_EQ(v().nbReussites, c.scoreDepart);
        v().nbReussites = c.avant;
        if (*c.juste) {
            repond(c.juste);
        } else {
            p->script("key Esc"); // a wrong line, then its correction
            p->script("key Enter");
            v().nbReussites = c.avant + 1;
        }
        EXPECT_TRUE(visible("arret"));
        p->script("key Right");
        EXPECT_EQ(screen(), q(c.fin));
        EXPECT_EQ(control("Etiquette1")["text"].toString(), q(c.texte));
        EXPECT_EQ(v().nbReussites, 0);
        p->script("key Enter");
        EXPECT_EQ(screen(), q("accueil"));
        // The level screen stayed loaded under its end screen; the next key opens level 1.
        p->script("key Right");
        EXPECT_EQ(screen(), q("algebr31"));
    }
}

// A level screen left loaded under its end screen is only activated when chosen again: no
// Load, so the home screen stays loaded and the score starts from the home screen's 0.
TEST_F(NelbrathScreens, UnNiveauResteChargeNeSeRechargePas) {
    general(casGeneral());
    v().nbReussites = 9;
    repond("a²+7a-1");
    p->script("key Right");
    EXPECT_EQ(screen(), q("FIN3"));
    p->script("key Esc");
    p->script("click Commande4");
    EXPECT_EQ(screen(), q("algebre3"));
    EXPECT_EQ(v().nbReussites, 0);
    EXPECT_TRUE(loaded("accueil"));
}

TEST_F(NelbrathScreens, LesSortiesDechargentLEcran) {
    const struct {
        const char* bouton;
        const char* ecran;
        const char* sortie;
    } cas[] = {
        {"Commande2", "algebr31", "click arret"}, {"Commande2", "algebr31", "key Esc"},
        {"Commande3", "algebre2", "click arret"}, {"Commande3", "algebre2", "key Esc"},
        {"Commande4", "algebre3", "click arret"}, {"Commande4", "algebre3", "key Esc"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + c.sortie);
        nouveau();
        p->script(std::string("click ") + c.bouton);
        // Esc while answering checks the line; after the correction the arrows are shown.
        while (!visible("arret"))
            p->script("key Esc");
        v().nbReussites = 3;
        p->script(c.sortie);
        EXPECT_EQ(screen(), q("accueil"));
        EXPECT_FALSE(loaded(c.ecran));
        EXPECT_EQ(v().nbReussites, 0);
        EXPECT_EQ(v().etapeCourante, 1);
    }
}

// Levels 2 and 1 won, each end screen left for the home: both level screens stay loaded, and
// the one chosen again is only activated, so the home stays loaded under it and is shown again
// without its Load. Each way back from there must still start the home over: score 0 and the
// keyboard on level 1, whatever the level counted in them.
TEST_F(NelbrathScreens, RetourAUnAccueilResteCharge) {
    const struct {
        const char* nom;
        const char* niveau;
        int lignesExactes; // exact lines not reduced, each one more check in etapeCourante
        bool neufPoints;   // the level brought to 9 points before it is left
        const char* sortie;
        const char* puis;
        const char* ecran;
    } cas[] = {
        {"algebre2 fermé à la quatrième vérification", "Commande3", 4, false, "close algebre2",
         "key Right", "algebr31"},
        {"algebre2 fermé à la cinquième vérification", "Commande3", 5, false, "close algebre2",
         "key Right", "algebr31"},
        {"algebr31 fermé à 9 points", "Commande2", 0, true, "close algebr31", "click Commande3",
         "algebre2"},
        {"algebr31 quitté par l'arrêt à 9 points", "Commande2", 0, true, "click arret",
         "click Commande3", "algebre2"},
        {"algebre2 fini, son écran de fin quitté", "Commande3", 0, true, "key Right\nkey Enter",
         "key Right", "algebr31"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        identite(carreSimple());
        v().nbReussites = 8;
        repond("a²+2a+1");
        p->script("key Right");
        p->script("key Right");
        p->script("click Commande2");
        v().nbReussites = 9;
        repond(ligneReduite().c_str());
        p->script("key Right");
        p->script("key Right");
        if (q(c.niveau) == q("Commande3"))
            identite(carreSimple());
        else
            p->script("click Commande2");
        ASSERT_TRUE(loaded("accueil"));
        for (int i = 0; i < c.lignesExactes; ++i)
            repond("a²+a+a+1");
        if (c.neufPoints) {
            v().nbReussites = 8;
            repond(q(c.niveau) == q("Commande3") ? "a²+2a+1" : ligneReduite().c_str());
        }
        p->script(c.sortie);
        EXPECT_EQ(screen(), q("accueil"));
        p->script(c.puis);
        EXPECT_EQ(screen(), q(c.ecran));
        if (screen() != q(c.ecran)) continue;
        EXPECT_FALSE(visible("flèche"));
        EXPECT_EQ(v().nbReussites, 0);
        if (q(c.ecran) == q("algebre2")) {
            chargeQuestion(v(), carreSimple().question);
            repond("a²+2a+1");
        } else {
            repond(ligneReduite().c_str());
        }
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(v().nbReussites, 1);
        p->script("key Esc");
        EXPECT_EQ(screen(), q("accueil"));
        p->script("key Right");
        EXPECT_EQ(screen(), q("algebr31"));
    }
}

// The exercise screens count their own steps in etapeCourante: a value past the cycle's four
// shows nothing on the first key and brings the cycle back to level 1.
TEST_F(NelbrathScreens, LeCycleRevientAuNiveau1) {
    for (int etape : {0, 5, 6, 40}) {
        SCOPED_TRACE(etape);
        nouveau();
        v().etapeCourante = etape;
        p->script("key Right");
        EXPECT_EQ(screen(), q("accueil"));
        EXPECT_EQ(v().etapeCourante, 1);
        p->script("key Right");
        EXPECT_EQ(screen(), q("algebr31"));
    }
}

// ---- algebr31 ----

TEST_F(NelbrathScreens, Algebr31FauxPuisCorrectionSansPerdreDePoint) {
    p->script("click Commande2");
    v().nbReussites = 4;
    p->script("key Esc");
    EXPECT_TRUE(shows("FAUX, ", 220, 0));
    EXPECT_EQ(titre(), q(" Correction "));
    EXPECT_TRUE(visible("flèche"));
    p->script("key Enter");
    EXPECT_TRUE(shows(v().morceaux[11], 160, 12));
    EXPECT_TRUE(shows(" Score = 4"));
    EXPECT_EQ(v().nbReussites, 4);
}

TEST_F(NelbrathScreens, Algebr31BravoCompteQuatreSansFaute) {
    p->script("click Commande2");
    repond(ligneReduite().c_str());
    EXPECT_TRUE(shows("Bravo"));
    EXPECT_EQ(v().nbReussites, 1);
    EXPECT_EQ(v().nbSansFaute, 4);
}

// ---- algebre2 ----

TEST_F(NelbrathScreens, Algebre2LaQuestionFinitTrenteSixPointsAvantLaReponse) {
    p->script("click Commande3");
    EXPECT_TRUE(shows("= ", 120, 1, 216));
    EXPECT_TRUE(shows(" ?", 120, 1, 240));
    EXPECT_EQ(v().debutReponse, 240);
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_EQ(v().nbReussites, 0);
}

TEST_F(NelbrathScreens, Algebre2LesTroisEtapesDeLaCorrection) {
    identite(carreSimple());
    repond("a²+1");
    EXPECT_TRUE(shows("FAUX, ", 220, 0, 200));
    EXPECT_TRUE(shows("                  tu oublies le double produit", 250, 0, 70));
    EXPECT_EQ(v().nbReussites, 0);
    EXPECT_FALSE(visible("flèche"));
    p->script("key Right"); // no character: nothing
    EXPECT_EQ(titre(), q("  Développe  "));

    tape("z"); // any character shows step 1, and is not typed
    EXPECT_EQ(titre(), q(" Correction "));
    EXPECT_TRUE(shows(" (  A  +  B  ) ²  ", 80, 12));
    EXPECT_TRUE(shows("=   A ²  +  2 A B  +  B ² ", 80, 12));
    EXPECT_TRUE(shows("=  ?", 120, 1, 216));
    EXPECT_TRUE(v().reponse.empty());

    repond("a+2a+1");
    EXPECT_TRUE(shows("                     tu as oublié le carré ", 250, 0));
    tape("1");
    EXPECT_TRUE(shows(" a ²", 120, 12, 234));
    EXPECT_TRUE(shows(" + ( 2", 120, 12));
    EXPECT_TRUE(shows(" x", 128, 12));
    EXPECT_TRUE(shows(" 1 ) + ", 120, 12));
    EXPECT_TRUE(shows(" 1 ²", 120, 12));
    EXPECT_TRUE(shows("=  ?", 160, 1, 216));
    EXPECT_EQ(v().ligneReponse, 160);

    repond("a²+2a+2");
    EXPECT_TRUE(shows(kObserve, 250, 0));
    EXPECT_FALSE(visible("arret"));
    tape("1");
    EXPECT_TRUE(shows(" a ² + 2 a + 1", 160, 12, 234));
    EXPECT_TRUE(shows("= ", 160, 1, 216));
    EXPECT_FALSE(shows("FAUX, "));
    EXPECT_TRUE(shows(" Score = 0", 296, 15));
    EXPECT_TRUE(visible("arret") && visible("flèche"));
    EXPECT_EQ(v().etapeCourante, 0);
}

TEST_F(NelbrathScreens, Algebre2LesIndices) {
    const struct {
        QuestionIdentite (*question)();
        const char* ligne;
        const char* aide;
    } cas[] = {
        {carreSimple, "a²-2a+1", "                tu as le droit à un autre essai "},
        {carreSimple, "a²-1", "             tu te trompes d'identité remarquable  "},
        {produitSommeDifference, "9a²+25", "                    tu te trompes de signe"},
        {produitSommeDifference, "9a²-24", "                tu as le droit à un autre essai "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        nouveau();
        identite(c.question());
        repond(c.ligne);
        EXPECT_TRUE(shows(c.aide, 250, 0));
    }
}

TEST_F(NelbrathScreens, Algebre2LigneExacteGardeePuisBravo) {
    identite(carreSimple());
    repond("a²+a+a+1");
    EXPECT_TRUE(shows("  c'est bien, continue à réduire  "));
    EXPECT_TRUE(shows("a ² + a + a + 1 ", 120, 1, 240));
    EXPECT_TRUE(shows("= ", 160, 1, 216));
    EXPECT_EQ(v().ligneReponse, 160);
    EXPECT_EQ(v().etapeCourante, 1);
    repond("a²+2a+1");
    EXPECT_TRUE(shows("Bravo"));
    EXPECT_TRUE(shows(" Score = 1"));
    EXPECT_EQ(v().etapeCourante, 0);
}

TEST_F(NelbrathScreens, Algebre2UnEchecCouteUnPoint) {
    identite(carreSimple());
    v().nbReussites = 3;
    repond("a²+2a");
    EXPECT_EQ(v().nbReussites, 2);
    EXPECT_EQ(v().nbEssais, 1);
}

// After a wrong first check and two kept lines, a fourth check that fails must still end the
// question: it gets the last hint and the result.
TEST_F(NelbrathScreens, Algebre2UnQuatriemeEchecMeneALaCorrection) {
    identite(carreSimple());
    repond("a²");
    tape("1");
    repond("a²+a+a+1");
    repond("a²+a+a+1");
    repond("a²+2a");
    EXPECT_TRUE(shows(kObserve, 250, 0));
    tape("1");
    EXPECT_TRUE(shows(" a ² + 2 a + 1", 160, 12));
    EXPECT_TRUE(visible("arret") && visible("flèche"));
}

TEST_F(NelbrathScreens, Algebre2EntreeSurLigneVideEtApresUneBulle) {
    identite(carreSimple());
    p->script("key Enter");
    EXPECT_FALSE(shows("FAUX, "));
    EXPECT_EQ(v().etapeCourante, 0);
    tape("a(");
    EXPECT_TRUE(v().messageAffiche == 1);
    p->script("key Enter"); // clears the bubble's flag only
    EXPECT_EQ(v().etapeCourante, 0);
    EXPECT_EQ(v().messageAffiche, 0);
}

// ---- algebre3 ----

TEST_F(NelbrathScreens, Algebre3PremierBravoDonneDeux) {
    general(casGeneral());
    EXPECT_EQ(v().nbReussites, 1);
    repond("a²+7a-1");
    EXPECT_TRUE(shows("Bravo"));
    EXPECT_TRUE(shows(" Score = 2"));
}

TEST_F(NelbrathScreens, Algebre3LaQuestionRetapeeEstUneEtape) {
    general(casGeneral());
    repond("3a-5+(a+2)²");
    EXPECT_TRUE(shows(" C'est exact, maintenant supprime les parenthèses "));
    EXPECT_TRUE(shows("3 a - 5 + ( a + 2 ) ² ", 140, 1));
    EXPECT_EQ(v().ligneReponse, 180);
    EXPECT_EQ(v().etapeCourante, 1);
    EXPECT_EQ(v().nbOuvrantes, 0);
    repond("a²+4a+4+3a-5");
    EXPECT_TRUE(shows("  c'est bien, continue à réduire  "));
    repond("a²+7a-1");
    EXPECT_TRUE(shows(" Score = 2"));
}

TEST_F(NelbrathScreens, Algebre3DeuxEssaisPuisLaCorrection) {
    const struct {
        const char* etape; // an exact line first, or empty
        const char* premier;
        const char* aide;
        bool ligneDeveloppee; // the expanded line of the correction shown
    } cas[] = {
        {"", "a²+7a", "                tu as le droit à un autre essai ", true},
        {"", "7a-1", "             vérifie si tu n'as pas oublié un carré", true},
        {"", "a²-11", "                    vérifie bien tes signes  ", true},
        {"3a-5+a²+4a+4", "7a-1", "                tu as le droit à un autre essai ", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.premier);
        nouveau();
        general(casGeneral());
        if (*c.etape) repond(c.etape);
        repond(c.premier);
        EXPECT_TRUE(shows("FAUX, ", 240, 0, 200));
        EXPECT_TRUE(shows(c.aide, 270, 0, 70));
        EXPECT_EQ(v().nbReussites, 0);
        repond("a²+7a+1");
        EXPECT_TRUE(shows(kObserve, 270, 0));
        EXPECT_FALSE(visible("flèche"));
        p->script("key Right");
        EXPECT_EQ(titre(), q("  Développe  "));
        tape("1");
        EXPECT_EQ(titre(), q(" Correction "));
        EXPECT_EQ(shows(" ( 3 a - 5 ) + ( a ² + 4 a + 4 )", 140, 12), c.ligneDeveloppee);
        EXPECT_TRUE(shows(" a ² + 7 a - 1", 180, 12));
        EXPECT_FALSE(shows("FAUX, "));
        EXPECT_TRUE(shows(" Score = 0"));
        EXPECT_TRUE(visible("arret"));
    }
}

// A line whose square leaves the evaluator's widths is a wrong attempt like any other.
TEST_F(NelbrathScreens, Algebre3UnCarreTropGrandEstFaux) {
    for (const char* fin : {"key Enter", "key Esc"}) {
        SCOPED_TRACE(fin);
        nouveau();
        general(casGeneral());
        tape("(999)²");
        EXPECT_EQ(v().reponse, U"( 9 9 9 ) ² ");
        p->script(fin);
        EXPECT_TRUE(shows("FAUX, ", 240, 0));
        EXPECT_EQ(screen(), q("algebre3"));
        EXPECT_EQ(v().nbEssais, 1);
    }
}

// Esc submits a line with a bracket still open as typed: "(21" is no number, so the line
// is worth -3 whatever the letter, not the value of the question.
TEST_F(NelbrathScreens, Algebre3ParentheseOuverteJugeeTelleQuelle) {
    p->script("click Commande4");
    ASSERT_EQ(v().enonce, U" ( m - 4 ) ( 7 - m ) + ( 5 + m ) ²");
    ASSERT_EQ(v().nbReussites, 1);
    tape("(21m-3");
    p->script("key Esc");
    EXPECT_TRUE(shows("FAUX, ", 240, 0));
    EXPECT_FALSE(shows(" C'est exact, maintenant supprime les parenthèses "));
    EXPECT_EQ(v().nbReussites, 0);
    EXPECT_EQ(v().nbEssais, 1);
}

TEST_F(NelbrathScreens, Algebre3LigneTropLongueAvecUneIdentite) {
    for (const int identite : {1, 0}) {
        SCOPED_TRACE(identite);
        nouveau();
        general(casGeneral());
        p->app().find<nelbrath::CasGeneral>(U"algebre3")->contientIdentite = identite;
        tape("1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+"); // 30 symbols
        EXPECT_EQ(v().messageAffiche, 0);
        tape("1");
        EXPECT_EQ(v().reponse.size(), 62u);
        EXPECT_EQ(shows("C'est trop long, utilise les identités remarquables"), identite == 1);
        tape("+");
        EXPECT_EQ(v().reponse.size(), 62u);
    }
}

TEST_F(NelbrathScreens, LesVariablesDesEcransSontVidees) {
    p->script("click Commande4");
    const QJsonObject vars = p->dump()["vars"].toObject();
    for (const char* nom :
         {"algebre3.nbValeursFausses", "algebre3.contientIdentite", "algebre3.signeEntreParties"})
        EXPECT_TRUE(vars.contains(q(nom))) << nom;
}

// ---- the editors, (line before, key) -> (line after, message) ----

TEST_F(NelbrathScreens, EditeursParEcran) {
    const char* const kFois = "On n'utilise pas le signe multiplié dans une formule";
    const char* const kParentheses = " Tu dois supprimer les parenthèses ";
    const struct {
        const char* bouton;
        const char* avant;
        const char* touche;
        const char32_t* apres;
        const char* message; // empty: none
    } cas[] = {
        {"Commande3", "", "+", U"", ""},
        {"Commande3", "", "-", U"- ", ""},
        {"Commande3", "", "a", U"a ", ""},
        {"Commande3", "3", "a", U"3 a ", ""},
        {"Commande3", "3", "x", U"3 ", kFois},
        {"Commande3", "3", "*", U"3 ", kFois},
        {"Commande3", "", "(", U"", kParentheses},
        {"Commande3", "3", "²", U"3 ", ""},
        {"Commande3", "a", "²", U"a ² ", ""},
        {"Commande3", "a²", "²", U"a ² ", ""},
        {"Commande3", "123", "4", U"1 2 3 ", ""},
        {"Commande3", "a+", "+", U"a + ", ""},
        {"Commande3", "1+1+1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {"Commande3", "1+1+1+1+1+1+1+1+1+1", "+", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {"Commande2", "1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {"Commande2", "1+1+1+1+1+1+1+1", "+", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {"Commande2", "", "(", U"", kParentheses},
        {"Commande4", "", "(", U"( ", ""},
        {"Commande4", "(", "-", U"( - ", ""},
        {"Commande4", "(", "+", U"( ", ""},
        {"Commande4", "a", ")", U"a ", ""},
        {"Commande4", "(a", ")", U"( a ) ", ""},
        {"Commande4", "(a)", ")", U"( a ) ", ""},
        {"Commande4", "(a)", "²", U"( a ) ² ", ""},
        {"Commande4", "a²", "(", U"a ² ", ""},
        {"Commande4", "3", "²", U"3 ", ""},
        {"Commande4", "2(a", "=", U"2 ( a ", " ferme toutes tes parenthèses"},
        {"Commande4", "3", "x", U"3 ", kFois},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.bouton) + " [" + c.avant + "] " + c.touche);
        nouveau();
        p->script(std::string("click ") + c.bouton);
        v().lettre.assign(1, U'a');
        if (*c.avant) tape(c.avant);
        tape(c.touche);
        EXPECT_EQ(toUtf8(v().reponse), toUtf8(c.apres));
        if (*c.message)
            EXPECT_TRUE(shows(c.message));
        else
            EXPECT_EQ(v().messageAffiche, 0);
    }
}

} // namespace
