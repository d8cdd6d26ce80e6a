#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>

#include "framework/etapes.h"
#include "framework/evaluator.h"
#include "programs/bostnik/generateurs.h"
#include "programs/dwovan/generateur.h"

namespace {
using namespace bostnik;
using namespace dwovan;

long long valeur(const Text& texte) {
    return evaluate(texte, EvalOptions{}).value;
}

LineQuestion etapesDe(const std::string& question) {
    LineQuestion q;
    construitEtapes(q, fromUtf8(question));
    return q;
}

Random source(std::uint64_t graine) {
    return Random(graine, [] { return 43200.0; });
}

// ---- construitEtapes on worked questions ----

struct CasEtapes {
    const char* question;
    int etapeCourante;
    const char* etape1;
    const char* etape2;
    const char* etape3;
    const char* etape4;
};

class ConstruitEtapes : public testing::TestWithParam<CasEtapes> {};

TEST_P(ConstruitEtapes, LinesOfEachStep) {
    const CasEtapes& c = GetParam();
    LineQuestion q = etapesDe(c.question);
    EXPECT_EQ(toUtf8(q.enonce), c.question);
    EXPECT_EQ(q.etapeCourante, c.etapeCourante);
    EXPECT_EQ(toUtf8(q.etapes[1]), c.etape1);
    EXPECT_EQ(toUtf8(q.etapes[2]), c.etape2);
    EXPECT_EQ(toUtf8(q.etapes[3]), c.etape3);
    EXPECT_EQ(toUtf8(q.etapes[4]), c.etape4);
    EXPECT_EQ(q.valeurAttendue, std::stoll(c.etape4));
}

INSTANTIATE_TEST_SUITE_P(
    Questions, ConstruitEtapes,
    testing::Values(
        // no bracket: starts at step 2
        CasEtapes{"2-3x4", 2, "2-3x4", "2-3x4", "2-12", "-10"},
        CasEtapes{"3x4-2", 2, "3x4-2", "3x4-2", "12-2", "10"},
        // a negative bracket keeps its brackets until the sign merge
        CasEtapes{"(3-7)+2x5", 1, "(-4)+2x5", "(-4)+2x5", "-4+10", "6"},
        CasEtapes{"4x(2+3)-(1-6)", 1, "4x5-(-5)", "4x5-(-5)", "20+5", "25"},
        CasEtapes{"7-(3-7)", 1, "7-(-4)", "7-(-4)", "7+4", "11"},
        CasEtapes{"5x(2-6)", 1, "5x(-4)", "5x(-4)", "-20", "-20"},
        CasEtapes{"(2-5)x4", 1, "(-3)x4", "(-3)x4", "-12", "-12"},
        CasEtapes{"3-(2-8)x(1-4)", 1, "3-(-6)x(-3)", "3-(-6)x(-3)", "3-18", "-15"},
        CasEtapes{"(2+3)-(9-2x4)", 1, "5-1", "5-1", "5-1", "4"},
        CasEtapes{"(2x9-1)-(2+3)", 1, "17-5", "17-5", "17-5", "12"},
        // a zero bracket, a zero term
        CasEtapes{"(5-5)x(2+6)", 1, "0x8", "0x8", "0", "0"},
        CasEtapes{"4-3x0", 2, "4-3x0", "4-3x0", "4+0", "4"},
        CasEtapes{"(2-5)x0+4", 1, "(-3)x0+4", "(-3)x0+4", "0+4", "4"},
        // nested brackets: innermost first, a negative inner value processed once
        CasEtapes{"2x(3-(4+5))", 1, "2x(-6)", "2x(-6)", "-12", "-12"},
        CasEtapes{"((2-5)+1)x3", 1, "(-2)x3", "(-2)x3", "-6", "-6"},
        CasEtapes{"(1-(2-9))-3", 1, "8-3", "8-3", "8-3", "5"},
        CasEtapes{"(2-9)-((1-4)-(6-2))", 1, "(-7)-(-7)", "(-7)-(-7)", "-7+7", "0"},
        // squares
        CasEtapes{"(2-5)²+1", 1, "(-3)²+1", "9+1", "9+1", "10"},
        CasEtapes{"4-(1-3)²", 1, "4-(-2)²", "4-4", "4-4", "0"},
        CasEtapes{"2x3²-5²", 2, "2x3²-5²", "2x9-25", "18-25", "-7"}));

// ---- tropDeChiffres ----

struct CasChiffres {
    const char* question;
    bool trop;
};

class TropDeChiffres : public testing::TestWithParam<CasChiffres> {};

TEST_P(TropDeChiffres, FourDigitsAnywhere) {
    EXPECT_EQ(tropDeChiffres(etapesDe(GetParam().question)), GetParam().trop)
        << GetParam().question;
}

INSTANTIATE_TEST_SUITE_P(
    Questions, TropDeChiffres,
    testing::Values(CasChiffres{"9x9x12", false},     // 972
                    CasChiffres{"9x9x13", true},      // value 1053
                    CasChiffres{"1-500x2", true},     // only the products line: 1-1000
                    CasChiffres{"(999+1)-999", true}, // only the brackets line: 1000-999
                    CasChiffres{"1000-999", true},    // only the question
                    CasChiffres{"5-9x111", false},    // value -994
                    CasChiffres{"1-10x100", true}));  // value -999, products line 1-1000

TEST(TropDeChiffres, FinalValueAlone) {
    LineQuestion q = etapesDe("9x9");
    q.valeurAttendue = -1000;
    EXPECT_TRUE(tropDeChiffres(q));
}

// ---- draw helpers ----

TEST(Tirages, EachDrawUsesOneNumber) {
    const std::function<Text(Random&)> tirages[] = {
        tireLettre, chiffre1a9, chiffre2a9, [](Random& r) { return signeAuHasard(r, 0.5); }};
    for (const auto& tire : tirages) {
        Random a(7), b(7);
        tire(a);
        b.next();
        EXPECT_EQ(a.next(), b.next());
    }
}

TEST(Tirages, RangesAndLetters) {
    Random rnd(11);
    std::set<std::string> lettres, chiffres1, chiffres2;
    for (int i = 0; i < 5000; ++i) {
        lettres.insert(toUtf8(tireLettre(rnd)));
        chiffres1.insert(toUtf8(chiffre1a9(rnd)));
        chiffres2.insert(toUtf8(chiffre2a9(rnd)));
    }
    std::set<std::string> attendues;
    for (char c : std::string("ABCDEFGHJKLMNPRSTUVWXYZ"))
        attendues.insert(std::string(1, c));
    EXPECT_EQ(lettres, attendues);
    EXPECT_EQ(chiffres1, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(chiffres2, (std::set<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST(Tirages, SignIsMinusWithProbabilityP) {
    Random rnd(5);
    for (double p : {0.0, 0.4, 0.7, 1.0}) {
        int moins = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            Text s = signeAuHasard(rnd, p);
            ASSERT_TRUE(s == U"+" || s == U"-");
            moins += s == U"-";
        }
        EXPECT_NEAR(static_cast<double>(moins) / n, p, 0.02) << "p = " << p;
    }
}

// ---- the lines of every generated question ----

struct Generateur {
    const char* nom;
    LineQuestion (*genere)(int, Random&);
};

void PrintTo(const Generateur& g, std::ostream* os) {
    *os << g.nom;
}

class LignesGenerees : public testing::TestWithParam<std::tuple<Generateur, int>> {};

TEST_P(LignesGenerees, LinesAreConsistent) {
    const auto [generateur, score] = GetParam();
    const std::regex negatifEntreParentheses(R"(\(-[0-9]+\))");
    const std::regex sommeDeNombres(R"(-?[0-9]+([+-][0-9]+)*)");
    const std::regex quatreChiffres("[0-9]{4}");
    const std::string lettres = "ABCDEFGHJKLMNPRSTUVWXYZ";
    Random rnd = source(1000 + score);
    for (int i = 0; i < 2000; ++i) {
        LineQuestion q = generateur.genere(score, rnd);
        const std::string enonce = toUtf8(q.enonce);
        SCOPED_TRACE(enonce);

        ASSERT_EQ(q.lettre.size(), 1u);
        EXPECT_NE(lettres.find(static_cast<char>(q.lettre[0])), std::string::npos);
        EXPECT_EQ(q.etapeCourante, enonce.find('(') == std::string::npos ? 2 : 1);

        EXPECT_EQ(valeur(q.enonce), q.valeurAttendue);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(valeur(q.etapes[k]), q.valeurAttendue) << "step " << k;
        }
        EXPECT_EQ(q.etapes[2], q.etapes[1]);

        // After the brackets step only negative values keep brackets.
        std::string sansNegatifs =
            std::regex_replace(toUtf8(q.etapes[1]), negatifEntreParentheses, "");
        EXPECT_EQ(sansNegatifs.find_first_of("()"), std::string::npos) << toUtf8(q.etapes[1]);

        EXPECT_TRUE(std::regex_match(toUtf8(q.etapes[3]), sommeDeNombres)) << toUtf8(q.etapes[3]);
        EXPECT_EQ(toUtf8(q.etapes[4]), std::to_string(q.valeurAttendue));

        // Every number can be typed with three digits.
        EXPECT_FALSE(std::regex_search(enonce, quatreChiffres));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_FALSE(std::regex_search(toUtf8(q.etapes[k]), quatreChiffres))
                << toUtf8(q.etapes[k]);
        }
        if (testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generateurs, LignesGenerees,
    testing::Combine(testing::Values(Generateur{"Niveau1", genereQuestionNiveau1},
                                     Generateur{"Niveau2", genereQuestionNiveau2},
                                     Generateur{"Niveau3", genereQuestionNiveau3},
                                     Generateur{"Priorites", genereQuestionPriorites}),
                     testing::Range(0, 10)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).nom) + "_score" +
               std::to_string(std::get<1>(info.param));
    });

} // namespace
