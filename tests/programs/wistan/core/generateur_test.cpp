// Wistan's question generator: operand ranges by family and score band over many seeded
// draws, the order of the draws, the subtraction's redraw rule, the texts and their shifts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "framework/tirages.h"
#include "programs/wistan/generateur.h"

namespace {
using namespace wistan;

Random source(std::uint64_t graine) {
    return Random(graine, [] { return 43200.0; });
}

Familles familles(bool additions, bool multiplications, bool divisions) {
    Familles f{};
    f[1] = additions;
    f[2] = multiplications;
    f[3] = divisions;
    return f;
}

bool entre(float x, float a, float b) {
    return x >= a && x <= b && x == std::floor(x);
}

// The grouped plain text of an operand and whether it took a blank.
Text groupe(float x) {
    return texteGroupe(num::plainText(x));
}
bool aUnBlanc(const Text& t) {
    return t.find(U' ') != Text::npos;
}

constexpr int kTirages = 3000;

struct Bande {
    int score;
    float min1, max1, min2, max2; // operands of a product (either order), or d and q
};

TEST(GenerateurWistan, ProductsFollowTheScoreBands) {
    const Bande bandes[] = {{0, 11, 99, 11, 99},      {10, 11, 99, 11, 99},
                            {11, 101, 999, 11, 99},   {20, 101, 999, 11, 99},
                            {21, 101, 999, 101, 999}, {30, 101, 999, 101, 999},
                            {31, 11, 9999, 11, 999},  {109, 11, 9999, 11, 999}};
    for (const Bande& b : bandes) {
        SCOPED_TRACE("score " + std::to_string(b.score));
        Random rnd = source(b.score + 1);
        std::set<bool> ordres;
        for (int i = 0; i < kTirages; ++i) {
            const Question q = genereOperation(b.score, familles(false, true, false), rnd);
            ASSERT_EQ(q.typeOperation, Multiplication);
            const bool direct =
                entre(q.operande1, b.min1, b.max1) && entre(q.operande2, b.min2, b.max2);
            const bool echange =
                entre(q.operande2, b.min1, b.max1) && entre(q.operande1, b.min2, b.max2);
            ASSERT_TRUE(direct || echange) << q.operande1 << " x " << q.operande2;
            if (b.min1 != b.min2 || b.max1 != b.max2) ordres.insert(direct);
            ASSERT_EQ(q.resultatExact, q.operande1 * q.operande2);
            ASSERT_EQ(q.texteOperande1, groupe(q.operande1));
            ASSERT_EQ(q.texteOperande2, groupe(q.operande2));
            ASSERT_EQ(q.enonce, q.texteOperande1 + U" × " + q.texteOperande2);
            ASSERT_EQ(q.decalageCalcul,
                      8 * (aUnBlanc(q.texteOperande1) + aUnBlanc(q.texteOperande2)));
        }
        if (b.min1 != b.min2 || b.max1 != b.max2) {
            EXPECT_EQ(ordres.size(), 2u) << "never swapped";
        }
    }
}

TEST(GenerateurWistan, DivisionsAreExactAndFollowTheScoreBands) {
    const Bande bandes[] = {{0, 2, 9, 101, 999},     {10, 2, 9, 101, 999},
                            {11, 11, 99, 101, 9999}, {30, 11, 99, 101, 9999},
                            {31, 11, 999, 2, 1001},  {109, 11, 999, 2, 1001}};
    for (const Bande& b : bandes) {
        SCOPED_TRACE("score " + std::to_string(b.score));
        Random rnd = source(b.score + 7);
        for (int i = 0; i < kTirages; ++i) {
            const Question q = genereOperation(b.score, familles(false, false, true), rnd);
            ASSERT_EQ(q.typeOperation, Division);
            ASSERT_TRUE(entre(q.operande2, b.min1, b.max1)) << q.operande2;
            ASSERT_TRUE(entre(q.resultatExact, b.min2, b.max2)) << q.resultatExact;
            // A three-digit divisor comes with a quotient of at most 101.
            if (q.operande2 > 99) {
                ASSERT_LE(q.resultatExact, 101);
            }
            ASSERT_EQ(q.operande1, q.resultatExact * q.operande2);
            ASSERT_LT(q.operande1, 1e7f);
            ASSERT_EQ(q.texteOperande1, groupe(q.operande1));
            ASSERT_EQ(q.texteOperande2, num::plainText(q.operande2));
            ASSERT_EQ(q.enonce, q.texteOperande1 + U" : " + q.texteOperande2);
            ASSERT_EQ(q.decalageCalcul, aUnBlanc(q.texteOperande1) ? 10 : 0);
        }
    }
}

TEST(GenerateurWistan, SumsAndDifferencesAtEveryScore) {
    for (int score : {0, 50, 109}) {
        Random rnd = source(score + 3);
        int soustractions = 0;
        for (int i = 0; i < kTirages; ++i) {
            const Question q = genereOperation(score, familles(true, false, false), rnd);
            ASSERT_TRUE(entre(q.operande1, 11, 99999));
            ASSERT_TRUE(entre(q.operande2, 11, 99999));
            ASSERT_EQ(q.texteOperande1, groupe(q.operande1));
            ASSERT_EQ(q.texteOperande2, groupe(q.operande2));
            ASSERT_EQ(q.decalageCalcul,
                      10 * (aUnBlanc(q.texteOperande1) + aUnBlanc(q.texteOperande2)));
            if (q.typeOperation == Addition) {
                ASSERT_TRUE(entre(q.operande2, 101, 99999));
                ASSERT_EQ(q.resultatExact, q.operande1 + q.operande2);
                ASSERT_EQ(q.enonce, q.texteOperande1 + U" + " + q.texteOperande2);
                continue;
            }
            ASSERT_EQ(q.typeOperation, Soustraction);
            ++soustractions;
            // The larger first, and the roundings more than 100 apart: never 348 - 412.
            ASSERT_GT(q.operande1, q.operande2);
            ASSERT_GT(std::fabs(arrondiUnChiffre(q.operande1) - arrondiUnChiffre(q.operande2)),
                      100);
            ASSERT_EQ(q.resultatExact, q.operande1 - q.operande2);
            ASSERT_EQ(q.enonce, q.texteOperande1 + U" - " + q.texteOperande2);
        }
        EXPECT_GT(soustractions, kTirages / 3);
        EXPECT_LT(soustractions, 2 * kTirages / 3);
    }
}

// Every chosen family has the same chance, and no other is asked.
TEST(GenerateurWistan, OnlyChosenFamiliesEachEquallyOften) {
    const struct {
        bool a, m, d;
    } choix[] = {{true, false, false}, {false, true, false}, {false, false, true},
                 {true, true, false},  {true, false, true},  {false, true, true},
                 {true, true, true}};
    for (const auto& c : choix) {
        SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.m) + std::to_string(c.d));
        const Familles f = familles(c.a, c.m, c.d);
        Random rnd = source(11);
        int compte[4] = {};
        for (int i = 0; i < kTirages; ++i) {
            const Question q = genereOperation(0, f, rnd);
            const int famille = q.typeOperation == Soustraction ? 1 : int(q.typeOperation);
            ASSERT_TRUE(famille >= 1 && famille <= 3 && f[famille] == 1) << q.typeOperation;
            ++compte[famille];
            ASSERT_EQ(q.nbOperations, c.a + c.m + c.d);
            ASSERT_EQ(q.premiereOperation, c.a ? 1 : c.m ? 2 : 3);
        }
        const int n = c.a + c.m + c.d;
        for (int famille = 1; famille <= 3; ++famille)
            if (f[famille] == 1) {
                EXPECT_NEAR(compte[famille], kTirages / n, kTirages / n / 5);
            }
    }
}

// The draws in their named order: replayed one by one on a twin of the source.
TEST(GenerateurWistan, DrawsComeInTheirOrder) {
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        {
            Random rnd = source(graine), jumeau = source(graine);
            const Question q = genereOperation(15, familles(false, true, true), rnd);
            const int type = entierEntre(jumeau, 2, 3);
            ASSERT_EQ(q.typeOperation, type);
            if (type == Multiplication) {
                float a = entierEntre(jumeau, 101, 999), b = entierEntre(jumeau, 11, 99);
                if (tirageProbabilite(jumeau, 0.5)) std::swap(a, b);
                EXPECT_EQ(q.operande1, a);
                EXPECT_EQ(q.operande2, b);
            } else {
                const float d = entierEntre(jumeau, 11, 99);
                const int k = entierEntre(jumeau, 3, 4);
                const float quotient = entierEntre(jumeau, 101, k == 3 ? 999 : 9999);
                EXPECT_EQ(q.operande2, d);
                EXPECT_EQ(q.resultatExact, quotient);
            }
            EXPECT_EQ(rnd.next(), jumeau.next());
        }
        {
            // Additions with divisions: a second draw gives 1 or 3.
            Random rnd = source(graine), jumeau = source(graine);
            const Question q = genereOperation(40, familles(true, false, true), rnd);
            entierEntre(jumeau, 1, 2);
            const int type = 2 * entierEntre(jumeau, 0, 1) + 1;
            if (type == Division) {
                ASSERT_EQ(q.typeOperation, Division);
                const int k = entierEntre(jumeau, 2, 3);
                EXPECT_EQ(q.operande2, entierEntre(jumeau, 11, k == 2 ? 99 : 999));
                const int m = entierEntre(jumeau, 2, 5 - k);
                EXPECT_EQ(q.resultatExact, entierEntre(jumeau, 2, m == 2 ? 101 : 1001));
            } else {
                auto nombre = [&](int bas) {
                    const int k = entierEntre(jumeau, 3, 5);
                    return float(entierEntre(jumeau, bas, int(std::pow(10, k)) - 1));
                };
                float a = nombre(11), b = nombre(101);
                if (!tirageProbabilite(jumeau, 0.5)) {
                    // The second operand is drawn again at least once.
                    do
                        b = nombre(101);
                    while (std::fabs(arrondiUnChiffre(a) - arrondiUnChiffre(b)) <= 100);
                    if (a < b) std::swap(a, b);
                    EXPECT_EQ(q.typeOperation, Soustraction);
                } else {
                    EXPECT_EQ(q.typeOperation, Addition);
                }
                EXPECT_EQ(q.operande1, a);
                EXPECT_EQ(q.operande2, b);
            }
            EXPECT_EQ(rnd.next(), jumeau.next());
        }
    }
}

TEST(GenerateurWistan, RoundsToOneSignificantDigit) {
    const struct {
        float x, arrondi;
    } cas[] = {{348, 300},   {350, 400},      {9999, 10000}, {7, 7},         {11, 10},
               {15, 20},     {95, 100},       {100, 100},    {1000, 1000},   {648, 600},
               {4536, 5000}, {99999, 100000}, {1e6f, 1e6f},  {9989001, 1e7f}};
    for (const auto& c : cas)
        EXPECT_EQ(arrondiUnChiffre(c.x), c.arrondi) << c.x;
}

TEST(GenerateurWistan, GroupedTexts) {
    const struct {
        const char32_t* texte;
        const char32_t* groupe;
        const char32_t* deuxPas;
    } cas[] = {
        {U"348", U"348", U"348"},
        {U"4536", U"4 536", U"4 536"},
        {U"45360", U"45 360", U"45 360"},
        {U"453600", U"453 600", U"453 600"},
        {U"1234567", U"1234 567", U"1 234 567"},
        {U" 123", U"  123", U"  123"},
        {U" 123456", U" 123 456", U"  123 456"},
        {U" 12345678", U" 12345 678", U" 12 345 678"},
        {U"", U"", U""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(toUtf8(texteGroupe(c.texte)), toUtf8(c.groupe));
        EXPECT_EQ(toUtf8(texteDeuxPas(c.texte)), toUtf8(c.deuxPas));
    }
    const struct {
        float x;
        const char* texte;
    } signes[] = {{12, " 12"}, {123, "  123"}, {1234, " 1 234"}, {10000000, " 10 000 000"},
                  {0, " 0"},   {-5, "-5"}};
    for (const auto& s : signes)
        EXPECT_EQ(toUtf8(texteSigneGroupe(s.x)), s.texte);
}

} // namespace
