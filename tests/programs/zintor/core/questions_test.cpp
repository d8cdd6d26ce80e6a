#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/evaluator.h"
#include "programs/zintor/questions.h"

namespace {
using namespace zintor;

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
}

// A revealed line as the evaluator reads it: without its blanks.
long long valeurLigne(const Text& ligne, const Text& lettre = {}, long long valeurLettre = 0) {
    Text sansBlancs;
    for (char32_t c : ligne)
        if (c != U' ') sansBlancs += c;
    EvalResult r = evaluate(sansBlancs, EvalOptions{lettre, valeurLettre});
    EXPECT_FALSE(r.outOfRange) << toUtf8(ligne);
    return r.value;
}

std::set<int> intervalle(int a, int b, bool sansZero = false) {
    std::set<int> s;
    for (int v = a; v <= b; ++v)
        if (v != 0 || !sansZero) s.insert(v);
    return s;
}

// The value as the expected lines write it.
std::string texteLignes(int v) {
    return v < 0 ? "(- " + std::to_string(-v) + ")" : std::to_string(v);
}
std::string texteTitre(int v) {
    return v < 0 ? "- " + std::to_string(-v) : std::to_string(v);
}

const std::string lettres = "ABCDEFGHJKLMNPQRSTUVWYZ";
const std::regex quatreChiffres("[0-9]{4}");

// The lines of a sub-question reach its value, and every hint is there.
void verifieSousQuestion(const SousQuestion& q, long long attendue, const Text& lettre = {},
                         long long valeurLettre = 0) {
    EXPECT_EQ(q.valeurAttendue, attendue);
    for (int k = 1; k <= q.nbEtapes; ++k) {
        EXPECT_EQ(valeurLigne(q.etapes[k], lettre, valeurLettre), attendue) << toUtf8(q.etapes[k]);
        EXPECT_FALSE(std::regex_search(toUtf8(q.etapes[k]), quatreChiffres));
    }
    for (int k = 0; k < q.nbEtapes; ++k)
        EXPECT_FALSE(q.aidesCalcul[k].empty()) << "hint " << k;
}

// ---- Pradvin (mental calculation) ----

class ExercicesCalculMental : public testing::TestWithParam<int> {};

TEST_P(ExercicesCalculMental, LettersValuesAndOperationOfTheScore) {
    const int points = GetParam();
    std::set<int> valeurs;
    std::set<char> lettresVues;
    int moins = 0;
    const int n = 3000;
    Random rnd = source(40 + points);
    for (int i = 0; i < n; ++i) {
        ExerciceCalculMental e = tireExerciceCalculMental(points, rnd);
        SCOPED_TRACE(toUtf8(e.titre));
        ASSERT_NE(e.rangLettre1, e.rangLettre2);
        ASSERT_EQ(toUtf8(e.lettre1), lettres.substr(e.rangLettre1 - 1, 1));
        ASSERT_EQ(toUtf8(e.lettre2), lettres.substr(e.rangLettre2 - 1, 1));
        lettresVues.insert(lettres[e.rangLettre1 - 1]);
        lettresVues.insert(lettres[e.rangLettre2 - 1]);
        ASSERT_NE(e.valeur1, 0);
        ASSERT_NE(e.valeur2, 0);
        valeurs.insert(e.valeur1);
        valeurs.insert(e.valeur2);

        EXPECT_EQ(toUtf8(e.texteValeur1), texteLignes(e.valeur1));
        EXPECT_EQ(toUtf8(e.texteValeur2), texteLignes(e.valeur2));
        EXPECT_EQ(toUtf8(e.titre), "  Calcule  pour  " + toUtf8(e.lettre1) + " = " +
                                       texteTitre(e.valeur1) + " et " + toUtf8(e.lettre2) + " = " +
                                       texteTitre(e.valeur2));
        ASSERT_TRUE((e.operateur == U" + " && e.signe == 1) ||
                    (e.operateur == U" - " && e.signe == -1));
        moins += e.signe == -1;

        const long long u = e.valeur1, w = e.valeur2, s = e.signe;
        const long long attendues[] = {0, u + s * w * w, (u + s * w) * (u + s * w),
                                       u * u + s * w * w};
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("sub-question " + std::to_string(k));
            SousQuestion q = construitExpression(e, k);
            EXPECT_EQ(q.nbEtapes, 3);
            verifieSousQuestion(q, attendues[k]);
        }
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(valeurs, points <= 3 ? intervalle(1, 9) : intervalle(-9, 9, true));
    EXPECT_EQ(lettresVues.size(), lettres.size());
    if (points < 3) {
        EXPECT_EQ(moins, 0);
    } else {
        EXPECT_NEAR(static_cast<double>(moins) / n, 0.5, 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ExercicesCalculMental, testing::Range(0, 10));

struct CasSousQuestion {
    int n;
    const char* expression;
    const char* etapes[4]; // 1 to 3
    const char* aide1;
    long long valeur;
};

ExerciceCalculMental exercice(int valeur2, const char* operateur) {
    ExerciceCalculMental e;
    e.lettre1 = U"A";
    e.lettre2 = U"B";
    e.valeur1 = 3;
    e.valeur2 = valeur2;
    e.texteValeur1 = U"3";
    e.texteValeur2 = fromUtf8(texteLignes(valeur2));
    e.operateur = fromUtf8(operateur);
    e.signe = e.operateur == U" - " ? -1 : 1;
    return e;
}

class ExpressionsCalculMental
    : public testing::TestWithParam<std::tuple<const char*, CasSousQuestion>> {};

TEST_P(ExpressionsCalculMental, TextsOfTheGuidedCorrection) {
    const auto& [operateur, c] = GetParam();
    SousQuestion q = construitExpression(exercice(-2, operateur), c.n);
    EXPECT_EQ(toUtf8(q.expression), c.expression);
    EXPECT_EQ(q.nbEtapes, 3);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(toUtf8(q.etapes[k]), c.etapes[k]) << "line " << k;
    EXPECT_EQ(toUtf8(q.aidesCalcul[0]), " je remplace les lettres par leur valeur");
    EXPECT_EQ(toUtf8(q.aidesCalcul[1]), c.aide1);
    EXPECT_EQ(toUtf8(q.aidesCalcul[2]), "je termine le calcul");
    EXPECT_EQ(q.valeurAttendue, c.valeur);
}

INSTANTIATE_TEST_SUITE_P(
    Plus, ExpressionsCalculMental,
    testing::Combine(testing::Values(" + "),
                     testing::Values(CasSousQuestion{1,
                                                     "   A + B² ",
                                                     {"", "3 + (- 2)²", "3 +  4", " 7"},
                                                     "calcule d'abord les puissances",
                                                     7},
                                     CasSousQuestion{2,
                                                     "( A + B)²",
                                                     {"", "( 3 + (- 2) )²", "( 1 )²", " 1"},
                                                     "je calcule d'abord la parenthèse",
                                                     1},
                                     CasSousQuestion{3,
                                                     "  A² + B² ",
                                                     {"", "3² + (- 2)²", " 9 +  4", " 13"},
                                                     "je calcule d'abord les puissances",
                                                     13})));

INSTANTIATE_TEST_SUITE_P(
    Moins, ExpressionsCalculMental,
    testing::Combine(testing::Values(" - "),
                     testing::Values(CasSousQuestion{1,
                                                     "   A - B² ",
                                                     {"", "3 - (- 2)²", "3 -  4", "-1"},
                                                     "calcule d'abord les puissances",
                                                     -1},
                                     CasSousQuestion{2,
                                                     "( A - B)²",
                                                     {"", "( 3 - (- 2) )²", "( 5 )²", " 25"},
                                                     "je calcule d'abord la parenthèse",
                                                     25},
                                     CasSousQuestion{3,
                                                     "  A² - B² ",
                                                     {"", "3² - (- 2)²", " 9 -  4", " 5"},
                                                     "je calcule d'abord les puissances",
                                                     5})));

TEST(ExercicesCalculMentalSource, ReseedsFromTheClockOnEveryCall) {
    Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
    std::vector<Text> suiteA, suiteB, suiteC;
    for (int i = 0; i < 20; ++i) {
        suiteA.push_back(tireExerciceCalculMental(5, a).titre);
        suiteB.push_back(tireExerciceCalculMental(5, b).titre);
        suiteC.push_back(tireExerciceCalculMental(5, c).titre);
    }
    EXPECT_EQ(suiteA, suiteB);
    EXPECT_NE(suiteA, suiteC);
}

// ---- intro ----

struct CasValeursIntro {
    int score;
    int min, max;
};

class ValeursIntro : public testing::TestWithParam<CasValeursIntro> {};

TEST_P(ValeursIntro, ValueOfTheScoreAndItsLines) {
    const CasValeursIntro& c = GetParam();
    std::set<int> valeurs;
    std::set<char> lettresVues;
    Random rnd = source(90 + c.score);
    for (int i = 0; i < 2000; ++i) {
        ExerciceIntro e = tireExerciceIntro(c.score, rnd);
        SCOPED_TRACE(toUtf8(e.titre));
        ASSERT_EQ(e.lettreIntro.size(), 1u);
        char lettre = static_cast<char>(e.lettreIntro[0]);
        ASSERT_NE(lettres.find(lettre), std::string::npos);
        lettresVues.insert(lettre);
        valeurs.insert(e.valeurLettre);
        EXPECT_EQ(toUtf8(e.texteValeur), texteLignes(e.valeurLettre));
        EXPECT_EQ(toUtf8(e.titre), "  Calcule  pour  " + std::string(1, lettre) + " = " +
                                       texteTitre(e.valeurLettre));

        const long long v = e.valeurLettre;
        const long long attendues[] = {0, v + 2, 2 * v, v * v};
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE("sub-question " + std::to_string(k));
            verifieSousQuestion(construitExpression(e, k), attendues[k], e.lettreIntro, v);
        }
        if (testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(valeurs, intervalle(c.min, c.max));
    EXPECT_EQ(lettresVues.size(), lettres.size());
}

INSTANTIATE_TEST_SUITE_P(Scores, ValeursIntro,
                         testing::Values(CasValeursIntro{0, 3, 6}, CasValeursIntro{1, 7, 9},
                                         CasValeursIntro{2, 2, 2}, CasValeursIntro{3, 0, 0},
                                         CasValeursIntro{4, 1, 1}, CasValeursIntro{5, -5, -3},
                                         CasValeursIntro{6, -7, -6}, CasValeursIntro{7, -9, -8},
                                         CasValeursIntro{8, -1, -1}, CasValeursIntro{9, -2, -2}));

struct CasIntro {
    int valeur;
    int n;
    const char* expression;
    int nbEtapes;
    const char* etapes[4]; // 1 to nbEtapes
    const char* aides[3];  // 0 to nbEtapes - 1
    long long attendue;
};

class ExpressionsIntro : public testing::TestWithParam<CasIntro> {};

TEST_P(ExpressionsIntro, TextsOfTheGuidedCorrection) {
    const CasIntro& c = GetParam();
    ExerciceIntro e;
    e.lettreIntro = U"A";
    e.valeurLettre = c.valeur;
    e.texteValeur = fromUtf8(texteLignes(c.valeur));
    SousQuestion q = construitExpression(e, c.n);
    EXPECT_EQ(toUtf8(q.expression), c.expression);
    ASSERT_EQ(q.nbEtapes, c.nbEtapes);
    for (int k = 1; k <= c.nbEtapes; ++k)
        EXPECT_EQ(toUtf8(q.etapes[k]), c.etapes[k]) << "line " << k;
    for (int k = 0; k < c.nbEtapes; ++k)
        EXPECT_EQ(toUtf8(q.aidesCalcul[k]), c.aides[k]) << "hint " << k;
    EXPECT_EQ(q.valeurAttendue, c.attendue);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, ExpressionsIntro,
    testing::Values(CasIntro{3,
                             1,
                             " 2 + A",
                             2,
                             {"", "2 + 3", " 5"},
                             {"je remplace  A  par  3", "je termine le calcul"},
                             5},
                    CasIntro{3,
                             2,
                             "   2 A ",
                             3,
                             {"", "2 x A", "2 x 3", " 6"},
                             {"il s'agit d'une multiplication", "je remplace  A  par  3",
                              "je termine le calcul"},
                             6},
                    CasIntro{3,
                             3,
                             "    A ² ",
                             3,
                             {"", "A x A", "3 x 3", " 9"},
                             {"il s'agit d'une multiplication", "je remplace  A  par  3",
                              "je termine le calcul"},
                             9},
                    CasIntro{-2,
                             1,
                             " 2 + A",
                             2,
                             {"", "2 + (- 2)", " 0"},
                             {"je remplace  A  par  (- 2)", "je termine le calcul"},
                             0},
                    CasIntro{-2,
                             2,
                             "   2 A ",
                             3,
                             {"", "2 x A", "2 x (- 2)", "-4"},
                             {"il s'agit d'une multiplication", "je remplace  A  par  (- 2)",
                              "je termine le calcul"},
                             -4},
                    CasIntro{-2,
                             3,
                             "    A ² ",
                             3,
                             {"", "A x A", "(- 2) x (- 2)", " 4"},
                             {"il s'agit d'une multiplication", "je remplace  A  par  (- 2)",
                              "je termine le calcul"},
                             4}));

TEST(ExercicesIntroSource, ReseedsFromTheClockOnEveryCall) {
    Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
    std::vector<Text> suiteA, suiteB, suiteC;
    for (int i = 0; i < 20; ++i) {
        suiteA.push_back(tireExerciceIntro(0, a).titre);
        suiteB.push_back(tireExerciceIntro(0, b).titre);
        suiteC.push_back(tireExerciceIntro(0, c).titre);
    }
    EXPECT_EQ(suiteA, suiteB);
    EXPECT_NE(suiteA, suiteC);
}

} // namespace
