// Tuvasil driven through the player: the shared check with a row per screen, each screen's
// editor, hints, corrections and score rules, the "²" key picture, the home cycle and each
// level played to FIN and home.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/tuvasil.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace tuvasil;

// Draws given in the order the generator makes them.
TirageAleatoire tirages(std::vector<double> r) {
    auto lus = std::make_shared<size_t>(0);
    return [r, lus] { return *lus < r.size() ? r[(*lus)++] : 0.0; };
}
double entier(int v, int base, int n) {
    return (v - base + 0.5) / n;
}
double lettre(char32_t l) {
    return (static_cast<double>(lettresAlgebre.find(l)) + 0.5) / lettresAlgebre.size();
}
constexpr double oui = 0.1;
constexpr double non = 0.9;

// Tuvasil31: « ( 3 a + 5) - ( 2 a - 4 ) =», a + 9; sign errors at 2: 3, 19, 11.
QuestionAlgebre parentheses() {
    return construitParentheses(
        0, tirages({lettre(U'a'), entier(3, 1, 9), entier(5, 1, 9), entier(2, 1, 9),
                    entier(4, 1, 9), non, non, oui, entier(1, 1, 4)}));
}
// « ( 3 a + 4) - ( 3 a + 4 ) =», 0.
QuestionAlgebre parenthesesNulles() {
    return construitParentheses(
        0, tirages({lettre(U'a'), entier(3, 1, 9), entier(4, 1, 9), entier(3, 1, 9),
                    entier(4, 1, 9), non, non, non, entier(1, 1, 4)}));
}
// Tuvasil2: « 3 a + 5 a», 8 a.
QuestionAlgebre semblables() {
    return construitTermesSemblables(0, tirages({lettre(U'a'), entier(3, 2, 8), entier(5, 3, 7)}));
}
// « 3 b + b», « 3 b + 1 b» then 4 b.
QuestionAlgebre semblablesUn() {
    return construitTermesSemblables(1, tirages({lettre(U'b'), entier(3, 2, 8)}));
}
// « 3 a - 2 a», a.
QuestionAlgebre semblablesLettre() {
    return construitTermesSemblables(2, tirages({lettre(U'a'), entier(3, 3, 7), entier(2, 1, 2)}));
}
// « 3 a - 7 a», - 4 a; hint « 3 - 7 = -4».
QuestionAlgebre semblablesNegatifs() {
    return construitTermesSemblables(3, tirages({lettre(U'a'), entier(7, 2, 8), entier(3, 1, 6)}));
}
// « - 4 a + 4 a», 0.
QuestionAlgebre semblablesNuls() {
    return construitTermesSemblables(
        5, tirages({lettre(U'a'), entier(4, 1, 9), non, entier(4, 1, 9), non}));
}
// Tuvasil1, one kind per score: a x 3, a x 1, a x 0, 3 x ( 5 a ).
QuestionProduits produit(int kind) {
    switch (kind) {
    case 0:
        return construitProduits(0, tirages({lettre(U'a'), entier(3, 2, 8)}));
    case 1:
        return construitProduits(1, tirages({lettre(U'a')}));
    case 2:
        return construitProduits(2, tirages({lettre(U'a')}));
    default:
        return construitProduits(4, tirages({lettre(U'a'), entier(3, 2, 8), entier(5, 2, 8)}));
    }
}
// Tuvasil4: « a x a», a ².
QuestionAlgebre carre() {
    return construitCarres(0, tirages({lettre(U'a')}));
}
// « a + a x a», a + a ².
QuestionAlgebre carreSomme() {
    return construitCarres(1, tirages({lettre(U'a'), oui}));
}
// « 3 a x 5 a», « 3 x 5 x a x a» then 15 a ².
QuestionAlgebre carreProduit() {
    return construitCarres(3, tirages({lettre(U'a'), entier(3, 2, 8), entier(5, 2, 8)}));
}

const char* const kReduire = "  c'est bien, continue à réduire  ";
const char* const kUns = " Bravo, il ne reste plus qu'à supprimer les 1 inutiles ";
const char* const kZeros = " Bravo, il ne reste plus qu'à supprimer les 0 inutiles ";
const char* const kCorrection = "                    je te donne la correction";
const char* const kAutreEssai = "                  tu as le droit à un autre essai ";
const char* const kMultiplications = "              effectue d'abord les multiplications";

class TuvasilScreens : public ::testing::Test, protected LectureEcran {
  public:
    TuvasilScreens() { nouveau(); }
    void nouveau() { p = std::make_unique<Player>(makeProgram("tuvasil"), 7); }

    AlgebraVariables& v() { return static_cast<Tuvasil&>(p->program()).v; }

    // Opens a level from the home screen at a score, with a known question in place of the
    // drawn one.
    template <class Question>
    void ouvre(const char* ecran, const Question& question, int score = 0) {
        p->app().show(fromUtf8(ecran));
        v().nbReussites = score;
        chargeQuestion(v(), question);
    }
    void tape(const char* touches) { p->script(std::string("type ") + touches); }
    void repond(const char* ligne) {
        tape(ligne);
        p->script("key Enter");
    }
};

// ---- the check every screen shares: right, kept step, useless 1 and 0 ----

TEST_F(TuvasilScreens, ChaqueEcranJugeParValeursPuisParForme) {
    using Fabrique = std::function<void(TuvasilScreens&)>;
    auto q31 = [](QuestionAlgebre (*f)()) {
        return Fabrique([f](TuvasilScreens& t) { t.ouvre("Tuvasil31", f()); });
    };
    auto q2 = [](QuestionAlgebre (*f)()) {
        return Fabrique([f](TuvasilScreens& t) { t.ouvre("Tuvasil2", f()); });
    };
    auto q1 = [](int kind) {
        return Fabrique([kind](TuvasilScreens& t) { t.ouvre("Tuvasil1", produit(kind)); });
    };
    auto q4 = [](QuestionAlgebre (*f)()) {
        return Fabrique([f](TuvasilScreens& t) { t.ouvre("Tuvasil4", f()); });
    };
    const struct Cas {
        const char* nom;
        Fabrique ouvre;
        const char* ligne;
        const char* message; // null: "Bravo" and one point
        int ligneSuivante;   // the y of the new answer line after a kept step
    } cas[] = {
        {"31 right", q31(parentheses), "a+9", nullptr, 0},
        {"31 any order", q31(parentheses), "9+a", nullptr, 0},
        {"31 brackets removed", q31(parentheses), "3a+5-2a+4", kReduire, 160},
        {"31 useless 1", q31(parentheses), "1a+9", kUns, 160},
        {"31 terms before 0", q31(parentheses), "a+9+0", kReduire, 160},
        {"31 answer 0", q31(parenthesesNulles), "0", nullptr, 0},
        {"2 right", q2(semblables), "8a", nullptr, 0},
        {"2 unreduced", q2(semblables), "3a+5a", kReduire, 180},
        {"2 useless 1", q2(semblablesLettre), "1a", kUns, 180},
        {"2 useless 0", q2(semblables), "08a", kZeros, 180},
        {"2 answer 0", q2(semblablesNuls), "0", nullptr, 0},
        {"1 right", q1(0), "3a", nullptr, 0},
        {"1 a x 1", q1(1), "a", nullptr, 0},
        {"1 useless 1", q1(1), "1a", " Bravo, supprime les 1 inutiles ", 160},
        {"1 a x 0", q1(2), "0", nullptr, 0},
        {"1 useless 0", q1(2), "0a", " Bravo, supprime les 0 inutiles ", 160},
        {"1 zero first", q1(0), "3a+0", " Bravo, supprime les 0 inutiles ", 160},
        {"4 right", q4(carre), "a²", nullptr, 0},
        {"4 sum", q4(carreSomme), "a²+a", nullptr, 0},
        {"4 useless 1", q4(carreSomme), "a+1a²", kUns, 160},
        {"4 terms before 0", q4(carreSomme), "a+a²+0", kReduire, 160},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        c.ouvre(*this);
        repond(c.ligne);
        if (!c.message) {
            EXPECT_TRUE(shows("Bravo"));
            EXPECT_EQ(v().nbReussites, 1);
            EXPECT_EQ(titre(), q("  Félicitations  "));
            EXPECT_TRUE(visible("arret") && visible("flèche"));
            EXPECT_TRUE(shows(" Score = 1"));
        } else {
            EXPECT_TRUE(shows(c.message, 270, 15));
            EXPECT_EQ(v().nbReussites, 0);
            EXPECT_FALSE(visible("flèche"));
            EXPECT_TRUE(v().reponse.empty());
            EXPECT_EQ(v().ligneReponse, c.ligneSuivante);
            EXPECT_EQ(v().etapeCourante, 1);
            EXPECT_TRUE(shows("= ", c.ligneSuivante, 1));
        }
    }
}

// Every bubble is centred on x 240 whatever the window's width.
TEST_F(TuvasilScreens, LaBulleEstCentreeSur240) {
    ouvre("Tuvasil31", parentheses());
    tape("3x");
    const QString message = q("On n'utilise pas le signe multiplié dans une formule");
    for (const auto& e : p->dump()["texts"].toArray()) {
        const QJsonObject r = e.toObject();
        if (r["text"].toString() != message) continue;
        EXPECT_EQ(r["y"].toDouble(), 270);
        EXPECT_LT(r["x"].toDouble(), 240);
        return;
    }
    ADD_FAILURE() << "no bubble";
}

// ---- editors ----

TEST_F(TuvasilScreens, EditeursParEcran) {
    const char* const k1 = "Tuvasil1";
    const char* const k2 = "Tuvasil2";
    const char* const k31 = "Tuvasil31";
    const char* const k4 = "Tuvasil4";
    const struct {
        const char* ecran;
        const char* avant;
        const char* touche;
        const char32_t* apres;
        const char* message; // empty: none
    } cas[] = {
        {k31, "", "+", U"", ""},
        {k31, "", "-", U"- ", ""},
        {k31, "a", "3", U"a ", ""},
        {k31, "a", "a", U"a ", ""},
        {k31, "3", "x", U"3 ", "On n'utilise pas le signe multiplié dans une formule"},
        {k31, "", "(", U"", " Tu dois supprimer les parenthèses "},
        {k31, "a", "²", U"a ", ""},
        {k31, "123", "4", U"1 2 3 ", ""},
        {k31, "1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k31, "1+1+1+1+1+1+1+1", "+", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k2, "a", "3", U"a ", ""},
        {k2, "3", "x", U"3 ", "n'utilise pas le signe multiplié"},
        {k2, "", "(", U"", " Il n'y a pas de parenthèses "},
        {k2, "3+", "-", U"3 + ", ""},
        {k2, "1+1+1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k2, "1+1+1+1+1+1+1+1+1+1", "+", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k1, "a", "3", U"a ", " On n'écrit pas   a 3 , mais   3 a"},
        {k1, "3+", "-", U"3 + ", " utilise la règle des signes "},
        {k1, "-", "-", U"- ", " utilise la règle des signes "},
        {k1, "", "-", U"- ", ""},
        {k1, "3", "x", U"3 ", "On n'utilise pas le signe multiplié"},
        {k1, "3", "*", U"3 ", "On n'utilise pas le signe multiplié"},
        {k1, "", "(", U"", " il n'y a pas besoins de parenthèses "},
        {k1, "1234", "+", U"1 2 3 + ", ""},
        {k1, "1+1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k1, "1+1+1+1+1+1+1+1+1", "+", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
        {k4, "a", "²", U"a ² ", ""},
        {k4, "a²", "²", U"a ² ", ""},
        {k4, "3", "²", U"3 ", ""},
        {k4, "a", "3", U"a ", ""},
        {k4, "a²", "3", U"a ² ", ""},
        {k4, "a²", "+", U"a ² + ", ""},
        {k4, "3", "x", U"3 ", "n'utilise pas le signe multiplié"},
        {k4, "", "(", U"", " Il n'y a pas de parenthèses "},
        {k4, "1+1+1+1+1+1+1+1+1+", "1", U"1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 + 1 ", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " [" + c.avant + "] " + c.touche);
        nouveau();
        p->app().show(fromUtf8(c.ecran));
        v().lettre = Text(1, U'a');
        if (*c.avant) tape(c.avant);
        tape(c.touche);
        EXPECT_EQ(toUtf8(v().reponse), toUtf8(c.apres));
        EXPECT_TRUE(!*c.message || shows(c.message, 270, 15));
        EXPECT_EQ(v().messageAffiche, *c.message ? 1 : 0);
    }
}

// Tuvasil2's editor wants a second Enter after a bubble; Tuvasil31 clears the flag in its key
// dispatcher, so its first Enter checks.
TEST_F(TuvasilScreens, EntreeApresUneBulle) {
    ouvre("Tuvasil2", semblables());
    tape("8ax");
    p->script("key Enter");
    EXPECT_FALSE(shows("Bravo"));
    EXPECT_EQ(toUtf8(v().reponse), "8 a ");
    p->script("key Enter");
    EXPECT_TRUE(shows("Bravo"));

    nouveau();
    ouvre("Tuvasil31", parentheses());
    tape("a+9x");
    p->script("key Enter");
    EXPECT_TRUE(shows("Bravo"));

    // "=" clears the flag on its way on the two-attempt screens.
    nouveau();
    ouvre("Tuvasil1", produit(0));
    tape("3ax=");
    EXPECT_TRUE(shows("Bravo"));
}

// ---- Tuvasil31: one attempt ----

TEST_F(TuvasilScreens, Tuvasil31IndicesCorrectionEtScore) {
    const struct {
        const char* ligne;
        const char* aide;
        int avant, apres;
    } cas[] = {
        {"3a+5-2a-4", "                 fais bien attention aux signes", 3, 2},
        {"a+8", "                   je te donne la correction ", 0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        nouveau();
        ouvre("Tuvasil31", parentheses(), c.avant);
        repond(c.ligne);
        EXPECT_TRUE(shows("FAUX, ", 220, 0, 200));
        EXPECT_TRUE(shows(c.aide, 250, 0, 70));
        EXPECT_EQ(titre(), q(" Correction "));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));
        EXPECT_EQ(v().nbReussites, c.apres);
        p->script("key Enter");
        EXPECT_TRUE(shows(" 3 a + 5 - 2 a + 4", 120, 12, v().debutReponse));
        EXPECT_TRUE(shows(" a + 9", 160, 12, v().debutReponse));
        EXPECT_TRUE(shows("=", 160, 12, v().debutReponse - 20));
        EXPECT_TRUE(visible("arret") && visible("flèche"));
        EXPECT_EQ(v().nbReussites, c.apres);
    }
}

TEST_F(TuvasilScreens, Tuvasil31GardeLEtapeSousLaCorrection) {
    ouvre("Tuvasil31", parentheses());
    repond("3a+5-2a+4");
    repond("a+8");
    p->script("key Esc");
    EXPECT_FALSE(shows(" 3 a + 5 - 2 a + 4", 120, 12));
    EXPECT_TRUE(shows(" a + 9", 160, 12));
}

// Esc while typing checks the line as typed: an empty line is worth 0.
TEST_F(TuvasilScreens, EchapSurUneLigneVide) {
    const struct {
        const char* ecran;
        QuestionAlgebre (*question)();
        bool juste;
    } cas[] = {
        {"Tuvasil31", parenthesesNulles, true},
        {"Tuvasil31", parentheses, false},
        {"Tuvasil2", semblablesNuls, true},
        {"Tuvasil2", semblables, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ecran);
        nouveau();
        ouvre(c.ecran, c.question());
        p->script("key Esc");
        EXPECT_EQ(shows("Bravo"), c.juste);
        EXPECT_EQ(shows("FAUX, "), !c.juste);
        EXPECT_EQ(v().nbReussites, c.juste ? 1 : 0);
    }
}

// ---- two-attempt screens: hints, corrections, score rules ----

TEST_F(TuvasilScreens, Tuvasil2Indices) {
    const struct {
        const char* nom;
        QuestionAlgebre (*question)();
        int score;
        const char* ligne;
        const char* aide;
        int apres;
    } cas[] = {
        {"coefficients", semblablesNegatifs, 3, "5a",
         "                 ajoute les coefficients :  3 - 7 = -4", 3},
        {"letter missing", semblablesNegatifs, 3, "4",
         "                       tu as oublié la lettre", 3},
        {"regroup", semblables, 7, "5a", "              regroupe les termes semblables", 6},
        {"spared at 6", semblables, 6, "5a", "              regroupe les termes semblables", 6},
        {"costs at 5", semblables, 5, "5a",
         "                 ajoute les coefficients :  3 + 5 =  8", 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        ouvre("Tuvasil2", c.question(), c.score);
        repond(c.ligne);
        EXPECT_TRUE(shows("FAUX, ", 240, 0, 200));
        EXPECT_TRUE(shows(c.aide, 270, 0, 70));
        EXPECT_EQ(v().nbReussites, c.apres);
        EXPECT_EQ(v().nbEssais, 1);
        EXPECT_FALSE(visible("flèche"));
        // The last attempt keeps the hint that applies; only past them comes the
        // announcement of the correction.
        repond(c.ligne);
        EXPECT_TRUE(shows(c.aide, 270, 0, 70));
        EXPECT_EQ(v().nbEssais, 2);
    }
}

// Seed 4 draws « 2 w + 6 w » first; two failed attempts keep the hint that applies.
TEST_F(TuvasilScreens, Tuvasil2DeuxEchecsDuTirageQuatre) {
    const struct {
        int score;
        const char* premiere;
        const char* aide;
    } cas[] = {
        {0, "9w+9", "                       tu as oublié la lettre"},
        {7, "9w", "              regroupe les termes semblables"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.score);
        p = std::make_unique<Player>(makeProgram("tuvasil"), 4);
        p->script("click Commande3");
        ASSERT_EQ(v().enonce, U" 2 w + 6 w");
        v().nbReussites = c.score;
        repond(c.premiere);
        repond("9");
        EXPECT_TRUE(shows(c.aide, 270, 0, 70));
        EXPECT_EQ(v().nbEssais, 2);
    }
}

TEST_F(TuvasilScreens, Tuvasil2AutreEssaiPuisCorrectionApresUneEtape) {
    ouvre("Tuvasil2", semblables(), 7);
    repond("3a+5a");
    repond("9a");
    EXPECT_TRUE(shows(kAutreEssai, 270, 0));
    repond("9a");
    EXPECT_TRUE(shows(kCorrection, 270, 0));
    EXPECT_EQ(v().nbEssais, 2);
}

TEST_F(TuvasilScreens, CorrectionsDesEcransADeuxEssais) {
    const struct {
        const char* nom;
        std::function<void(TuvasilScreens&)> ouvre;
        const char* faux;
        std::vector<std::pair<const char*, double>> rouge; // texts in light red and their y
        double x, yEgal, xEgal;
    } cas[] = {
        {"2 without a written-out line",
         [](TuvasilScreens& t) { t.ouvre("Tuvasil2", semblables()); },
         "5a",
         {{" 8 a", 140}},
         194,
         140,
         176},
        {"2 with the 1 written out",
         [](TuvasilScreens& t) { t.ouvre("Tuvasil2", semblablesUn()); },
         "5b",
         {{" 3 b + 1 b", 140}, {" 4 b", 180}},
         194,
         180,
         176},
        {"1 without a written-out line",
         [](TuvasilScreens& t) { t.ouvre("Tuvasil1", produit(0)); },
         "4a",
         {{" 3 a", 120}},
         234,
         120,
         216},
        {"1 products written out",
         [](TuvasilScreens& t) { t.ouvre("Tuvasil1", produit(4)); },
         "14a",
         {{"3", 120}, {"x", 128}, {" 15 a", 160}},
         -1,
         160,
         216},
        {"4 products written out",
         [](TuvasilScreens& t) { t.ouvre("Tuvasil4", carreProduit()); },
         "14a²",
         {{"3", 120}, {"x", 128}, {" 15 a ²", 160}},
         -1,
         160,
         216},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        c.ouvre(*this);
        repond(c.faux);
        repond(c.faux);
        p->script("type a");
        EXPECT_EQ(titre(), q(" Correction "));
        for (const auto& [texte, y] : c.rouge)
            EXPECT_TRUE(shows(texte, y, 12, c.x)) << texte;
        EXPECT_TRUE(shows("= ", c.yEgal, 1, c.xEgal));
        EXPECT_TRUE(visible("arret") && visible("flèche"));
        EXPECT_EQ(v().nbEssais, 0);
        EXPECT_FALSE(shows("FAUX, "));
    }
}

TEST_F(TuvasilScreens, Tuvasil1Indices) {
    const struct {
        const char* nom;
        int kind, score;
        const char* ligne;
        const char* aide;
        int apres;
    } cas[] = {
        {"the generator's hint", 0, 0, "4a", "                  supprime le signe multiplié ", 0},
        {"letter missing", 0, 0, "3", "                      tu as oublié la lettre", 0},
        {"no letter needed for 0", 2, 0, "5", "  quand on multiplie par zéro, le résultat est nul ",
         0},
        {"multiplications first above 6", 4, 8, "14a", kMultiplications, 7},
        {"letter wins over multiplications", 4, 9, "14",
         "                      tu as oublié la lettre", 8},
        {"at 7 the generator's hint", 4, 7, "14a", "                          3 x 5 = 15", 6},
        {"no loss at 6", 0, 6, "4a", "                  supprime le signe multiplié ", 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        nouveau();
        ouvre("Tuvasil1", produit(c.kind), c.score);
        repond(c.ligne);
        EXPECT_TRUE(shows("FAUX, ", 240, 0, 200));
        EXPECT_TRUE(shows(c.aide, 270, 0, 70));
        EXPECT_EQ(toUtf8(v().texteMessage), c.aide);
        EXPECT_EQ(v().nbReussites, c.apres);
    }
}

// A point after a failed attempt only above a score; a failure costs a point only above
// another (Tuvasil2 spares 6).
TEST_F(TuvasilScreens, PointsApresUnEchec) {
    const struct {
        const char* ecran;
        int score;
        bool echec;
        int apresEchec, final;
    } cas[] = {
        {"Tuvasil1", 0, false, 0, 1}, {"Tuvasil1", 5, true, 5, 5},  {"Tuvasil1", 6, true, 6, 7},
        {"Tuvasil1", 7, true, 6, 7},  {"Tuvasil2", 0, false, 0, 1}, {"Tuvasil2", 4, true, 4, 4},
        {"Tuvasil2", 5, true, 4, 4},  {"Tuvasil2", 6, true, 6, 7},  {"Tuvasil2", 7, true, 6, 7},
        {"Tuvasil4", 3, true, 3, 3},  {"Tuvasil4", 6, true, 6, 7},  {"Tuvasil4", 9, false, 9, 10},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.ecran) + " " + std::to_string(c.score));
        nouveau();
        const std::string e = c.ecran;
        if (e == "Tuvasil1")
            ouvre(c.ecran, produit(0), c.score);
        else if (e == "Tuvasil2")
            ouvre(c.ecran, semblables(), c.score);
        else
            ouvre(c.ecran, carre(), c.score);
        const char* juste = e == "Tuvasil1" ? "3a" : e == "Tuvasil2" ? "8a" : "a²";
        if (c.echec) repond("9");
        EXPECT_EQ(v().nbReussites, c.apresEchec);
        repond(juste);
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(v().nbReussites, c.final);
    }
}

TEST_F(TuvasilScreens, DeuxEchecsA8Laissent6) {
    ouvre("Tuvasil1", produit(0), 8);
    repond("4a");
    repond("5a");
    EXPECT_EQ(v().nbReussites, 6);
    EXPECT_TRUE(shows(kCorrection, 270, 0));
}

// ---- Tuvasil4's "²" key picture ----

TEST_F(TuvasilScreens, Tuvasil4ToucheCarree) {
    ouvre("Tuvasil4", carre(), 7);
    repond("a");
    EXPECT_TRUE(shows("          tu dois utiliser un carré  :  a x a = a ²", 270, 0, 70));
    EXPECT_TRUE(visible("touchecarrée"));
    EXPECT_EQ(v().nbReussites, 6);
    p->script("key Enter"); // Enter on the empty line hides it
    EXPECT_FALSE(visible("touchecarrée"));

    nouveau();
    ouvre("Tuvasil4", carre());
    repond("a");
    tape("+"); // refused, but it reached the editor
    EXPECT_FALSE(visible("touchecarrée"));

    // A picture shown at a failure stays through a correction reached by Esc and a new question.
    nouveau();
    ouvre("Tuvasil4", carre());
    repond("a");
    p->script("key Esc");
    p->script("key Esc");
    EXPECT_EQ(titre(), q(" Correction "));
    EXPECT_TRUE(visible("touchecarrée"));
    p->script("click flèche");
    EXPECT_TRUE(visible("touchecarrée"));
}

TEST_F(TuvasilScreens, Tuvasil4MultiplicationsDAbord) {
    const struct {
        int score;
        const char* aide;
    } cas[] = {{3, "            effectue d'abord les multiplications"}, {2, kAutreEssai}};
    for (const auto& c : cas) {
        nouveau();
        ouvre("Tuvasil4", carreProduit(), c.score);
        repond("8a²");
        EXPECT_TRUE(shows(c.aide, 270, 0));
        EXPECT_FALSE(visible("touchecarrée"));
    }
}

// ---- home screen, levels, FIN ----

TEST_F(TuvasilScreens, AccueilCycle) {
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(titre(), q("Réductions"));
    EXPECT_EQ(control("Commande5")["text"].toString(), q(" a x a = a²"));
    const struct {
        int etape;
        const char* touche;
        const char* ecran;
        int apres;
    } cas[] = {
        {1, "key Right", "Tuvasil1", 1}, {2, "key Enter", "Tuvasil2", 1},
        {3, "type z", "Tuvasil31", 4},   {4, "key Space", "Tuvasil4", 1},
        {5, "key Right", "Aurevoir", 1}, {0, "key Right", "accueil", 1},
        {1, "key Left", "accueil", 1},   {3, "key Esc", "Aurevoir", 3},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.touche) + " " + std::to_string(c.etape));
        nouveau();
        v().etapeCourante = c.etape;
        p->script(c.touche);
        EXPECT_EQ(screen(), c.ecran);
        // Tuvasil1, 2 and 4 set etapeCourante to 0 at their question, Tuvasil31 does not.
        EXPECT_EQ(v().etapeCourante, c.apres);
    }
}

// Each level from 0 to FIN with right answers read off the question, then home.
TEST_F(TuvasilScreens, ChaqueNiveauJusquAFin) {
    const struct {
        const char* bouton;
        const char* ecran;
        int reduite;
    } niveaux[] = {{"Commande2", "Tuvasil1", 11},
                   {"Commande3", "Tuvasil2", 9},
                   {"Commande4", "Tuvasil31", 10},
                   {"Commande5", "Tuvasil4", 9}};
    for (const auto& n : niveaux) {
        SCOPED_TRACE(n.ecran);
        nouveau();
        p->script(std::string("click ") + n.bouton);
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(screen(), n.ecran);
            std::string ligne;
            for (char c : toUtf8(v().morceaux[n.reduite]))
                if (c != ' ') ligne += c;
            repond(ligne.c_str());
            ASSERT_EQ(v().nbReussites, i + 1) << ligne;
            p->script("key Right");
        }
        EXPECT_EQ(screen(), "FIN");
        EXPECT_EQ(v().nbReussites, 10);
        p->script("key Enter");
        EXPECT_EQ(screen(), "accueil");
        EXPECT_EQ(v().nbReussites, 0);
    }
}

// The stop arrow keeps the score when the home screen is still loaded.
TEST_F(TuvasilScreens, FlecheStopGardeLeScore) {
    auto questionJuste = [this] {
        chargeQuestion(v(), semblables());
        repond("8a");
    };
    p->script("click Commande3");
    questionJuste();
    p->script("click arret"); // the home screen loads anew: score 0
    EXPECT_EQ(v().nbReussites, 0);
    p->script("click Commande3");
    questionJuste();
    p->script("click arret");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(v().nbReussites, 1);
    p->script("click Commande3");
    EXPECT_EQ(v().nbReussites, 1);
    questionJuste();
    p->script("key Esc");
    EXPECT_EQ(screen(), "accueil");
    EXPECT_EQ(v().nbReussites, 0);
}

} // namespace
