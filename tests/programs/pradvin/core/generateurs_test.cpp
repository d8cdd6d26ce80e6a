// Properties of Pradvin's questions over many seeded draws per score band.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "programs/pradvin/generateurs.h"
#include "programs/pradvin/textes.h"

namespace {
using namespace pradvin;

constexpr int kTirages = 400;

// A source whose clock moves on with every reseed, as a real one would.
Random source(std::uint64_t graine) {
    return Random(graine, [t = 40000.0]() mutable { return t += 0.37; });
}

bool sansZero(int n) {
    return std::to_string(n).find('0') == std::string::npos;
}

// The whole numbers of a text, in order.
std::vector<int> nombres(const Text& t) {
    std::vector<int> out;
    const std::string s = toUtf8(t);
    const std::regex re("[0-9]+");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back(std::stoi(it->str()));
    return out;
}

// ---- record ----

TEST(QuestionRecord, EachOperationStaysInItsRangesAndReadsAsItsAnswer) {
    Random rnd = source(1);
    int vus[5] = {};
    for (int i = 0; i < kTirages; ++i) {
        const QuestionRecord q = genereQuestionRecord({}, rnd);
        ASSERT_GE(q.operation, 1);
        ASSERT_LE(q.operation, 4);
        ++vus[q.operation];
        const std::string e = toUtf8(q.enonce);
        const std::vector<int> n = nombres(q.enonce);
        ASSERT_EQ(n.size(), 2u) << e;
        SCOPED_TRACE(e);
        switch (q.operation) {
        case 1:
            EXPECT_TRUE(std::regex_match(e, std::regex("[0-9]+ \\+ [0-9]+")));
            EXPECT_GE(n[0], 11);
            EXPECT_LE(n[0], 98);
            EXPECT_TRUE(n[1] >= 11 && n[1] <= 99 && sansZero(n[1]));
            EXPECT_EQ(q.reponseAttendue, n[0] + n[1]);
            EXPECT_GE(q.reponseAttendue, 41);
            break;
        case 2:
            EXPECT_TRUE(std::regex_match(e, std::regex("[0-9]+ - [0-9]+")));
            EXPECT_TRUE(n[1] >= 21 && n[1] <= 99 && sansZero(n[1]));
            EXPECT_EQ(q.reponseAttendue, n[0] - n[1]);
            EXPECT_TRUE(q.reponseAttendue >= 21 && q.reponseAttendue <= 89 &&
                        sansZero(q.reponseAttendue));
            break;
        case 3: {
            // Either factor first, after a blank.
            EXPECT_TRUE(std::regex_match(e, std::regex(" [0-9]+ x [0-9]+")));
            const int m = n[0] < 10 ? n[0] : n[1], f = n[0] < 10 ? n[1] : n[0];
            EXPECT_TRUE(m >= 2 && m <= 9);
            EXPECT_TRUE(f >= 21 && f <= 99 && sansZero(f));
            EXPECT_EQ(q.reponseAttendue, m * f);
            break;
        }
        case 4:
            EXPECT_TRUE(std::regex_match(e, std::regex("[0-9]+ : [0-9]")));
            EXPECT_TRUE(n[1] >= 2 && n[1] <= 9);
            EXPECT_EQ(n[0], q.reponseAttendue * n[1]);
            EXPECT_TRUE(q.reponseAttendue >= 11 && q.reponseAttendue <= 99 &&
                        sansZero(q.reponseAttendue));
            break;
        }
    }
    for (int op = 1; op <= 4; ++op)
        EXPECT_GT(vus[op], kTirages / 8) << "operation " << op;
}

TEST(QuestionRecord, ARunOfRightAnswersEndsOnFiveOfEachOperation) {
    for (std::uint64_t graine = 1; graine <= 50; ++graine) {
        Random rnd = source(graine);
        std::array<int, 5> reussies{};
        for (int i = 0; i < 20; ++i) {
            const QuestionRecord q = genereQuestionRecord(reussies, rnd);
            ASSERT_LT(reussies[q.operation], 5) << "seed " << graine;
            ++reussies[q.operation];
        }
        EXPECT_EQ(reussies, (std::array<int, 5>{0, 5, 5, 5, 5})) << "seed " << graine;
    }
}

// ---- training ----

struct Bande {
    int score;
    int sommeMax;   // addition: a + b below it
    int facteurMin; // multiplication
    int facteurMax;
    int produitMax; // below it
};
constexpr Bande kBandes[] = {
    {0, 100, 2, 5, 100}, {2, 100, 2, 5, 100}, {3, 100, 2, 5, 496},
    {5, 100, 3, 9, 892}, {6, 199, 3, 9, 892}, {9, 199, 3, 9, 892},
};

TEST(QuestionAddition, NumbersWithoutZeroSumsByBandAndStepsThatAddUp) {
    for (const Bande& b : kBandes) {
        Random rnd = source(10 + b.score);
        int additions = 0, depasse = 0;
        for (int i = 0; i < kTirages; ++i) {
            const QuestionAddition q = genereQuestionAddition(b.score, rnd);
            const std::string e = toUtf8(q.enonce);
            SCOPED_TRACE("score " + std::to_string(b.score) + ": " + e);
            const int bb = q.bt + q.bu;
            ASSERT_TRUE(q.a >= 11 && q.a <= 99 && sansZero(q.a));
            ASSERT_TRUE(bb >= 11 && bb <= 99 && sansZero(bb) && q.bt % 10 == 0);
            EXPECT_LT(q.a + bb, b.sommeMax);
            depasse += q.a + bb >= 100;
            const std::vector<int> n = nombres(q.enonce), n2 = nombres(q.etape2),
                                   n3 = nombres(q.etape3);
            if (q.addition) {
                ++additions;
                EXPECT_EQ(e, std::to_string(q.a) + "+" + std::to_string(bb));
                EXPECT_EQ(q.valeurAttendue, q.a + bb);
                EXPECT_EQ(n2, (std::vector<int>{q.a, q.bt}));
                EXPECT_EQ(q.resultatIntermediaire, q.a + q.bt);
                EXPECT_EQ(n3, (std::vector<int>{q.a + q.bt, q.bu}));
                EXPECT_EQ(n3[0] + n3[1], q.valeurAttendue);
            } else {
                EXPECT_EQ(e, std::to_string(q.a + bb) + "-" + std::to_string(bb));
                EXPECT_EQ(q.valeurAttendue, q.a);
                EXPECT_EQ(n2, (std::vector<int>{q.a + bb, q.bt}));
                EXPECT_EQ(q.resultatIntermediaire, q.a + q.bu);
                EXPECT_EQ(n3, (std::vector<int>{q.a + q.bu, q.bu}));
                EXPECT_EQ(n3[0] - n3[1], q.valeurAttendue);
            }
            EXPECT_EQ(n[0], q.addition ? q.a : q.a + bb);
        }
        // Three additions in ten.
        EXPECT_GT(additions, kTirages / 5);
        EXPECT_LT(additions, kTirages * 2 / 5);
        if (b.sommeMax > 100) {
            EXPECT_GT(depasse, 0);
        }
    }
}

TEST(QuestionMultiplication, FactorsAndProductsByBandAndTheColumnSteps) {
    for (const Bande& b : kBandes) {
        Random rnd = source(20 + b.score);
        int grands = 0, facteurEnTete = 0;
        for (int i = 0; i < kTirages; ++i) {
            const QuestionMultiplication q = genereQuestionMultiplication(b.score, rnd);
            SCOPED_TRACE("score " + std::to_string(b.score) + ": " + toUtf8(q.enonce));
            ASSERT_TRUE(q.a >= 11 && q.a <= 99 && sansZero(q.a));
            EXPECT_GE(q.facteur, b.facteurMin);
            EXPECT_LE(q.facteur, b.facteurMax);
            const int p = q.a * q.facteur;
            EXPECT_LT(p, b.produitMax);
            grands += p >= 100;
            const int t = q.a / 10 * 10, u = q.a % 10;
            EXPECT_EQ(q.valeursEtapes, (std::array<int, 5>{p, t * q.facteur, u * q.facteur, p, 0}));
            const std::string f = std::to_string(q.facteur);
            auto texte = [&](int n) {
                return q.ordre == 1 ? std::to_string(n) + "x" + f : f + "x" + std::to_string(n);
            };
            EXPECT_EQ(toUtf8(q.enonce), texte(q.a));
            EXPECT_EQ(toUtf8(q.etape2), texte(t));
            EXPECT_EQ(toUtf8(q.etape3), texte(u));
            facteurEnTete += q.ordre == 2;
        }
        if (b.score > 2) {
            EXPECT_GT(grands, 0);
        }
        EXPECT_GT(facteurEnTete, kTirages / 4);
        EXPECT_LT(facteurEnTete, kTirages * 3 / 4);
    }
}

// The remainders of the long division, worked out digit by digit.
std::vector<std::string> restesPosees(int n, int d, int k) {
    const std::string s = std::to_string(n);
    const int m = static_cast<int>(s.size());
    std::vector<std::string> out;
    int reste = std::stoi(s.substr(0, m - k + 1));
    for (int i = 1; i <= k; ++i) {
        reste %= d;
        out.push_back(std::to_string(reste));
        if (i < k) reste = reste * 10 + (s[m - k + i] - '0');
    }
    return out;
}

TEST(QuestionDivision, QuotientsAndDivisorsByBandExactAndTheirLongDivision) {
    const struct {
        int score, quotientMax, diviseurMin, diviseurMax;
    } bandes[] = {{0, 99, 2, 5},  {2, 99, 2, 5},  {3, 999, 2, 5},
                  {4, 999, 2, 5}, {5, 999, 6, 9}, {9, 999, 6, 9}};
    for (const auto& b : bandes) {
        Random rnd = source(30 + b.score);
        int milliers = 0, troisChiffres = 0;
        for (int i = 0; i < kTirages; ++i) {
            const QuestionDivision q = genereQuestionDivision(b.score, rnd);
            const std::string e = toUtf8(q.enonce);
            SCOPED_TRACE("score " + std::to_string(b.score) + ": " + e);
            ASSERT_GE(q.quotient, 11);
            ASSERT_LE(q.quotient, b.quotientMax);
            ASSERT_GE(q.diviseur, b.diviseurMin);
            ASSERT_LE(q.diviseur, b.diviseurMax);
            ASSERT_EQ(q.dividende, q.quotient * q.diviseur);
            std::string n = std::to_string(q.dividende);
            if (q.dividende > 999) {
                n.insert(1, " ");
                ++milliers;
            }
            EXPECT_EQ(e, n + " : " + std::to_string(q.diviseur));
            const int k = static_cast<int>(std::to_string(q.quotient).size());
            troisChiffres += k == 3;
            ASSERT_EQ(static_cast<int>(q.chiffresQuotient.size()), k);
            std::string chiffres;
            for (const Text& c : q.chiffresQuotient)
                chiffres += toUtf8(c);
            EXPECT_EQ(chiffres, std::to_string(q.quotient));
            chiffres.clear();
            for (const Text& c : q.chiffresDividende)
                chiffres += toUtf8(c);
            EXPECT_EQ(chiffres, std::to_string(q.dividende));
            std::vector<std::string> restes;
            for (const Text& r : q.restes)
                restes.push_back(toUtf8(r));
            EXPECT_EQ(restes, restesPosees(q.dividende, q.diviseur, k));
            EXPECT_EQ(restes.back(), "0");
        }
        if (b.score >= 3) {
            EXPECT_GT(troisChiffres, 0);
        }
        if (b.score >= 5) {
            EXPECT_GT(milliers, 0);
        }
        if (b.score <= 2) {
            EXPECT_EQ(milliers, 0);
        }
    }
}

TEST(QuestionDivision, AQuotientWithAZeroDigitKeepsItsRemainders) {
    // 105 x 4 = 420: 4 : 4 leaves 0, 2 : 4 leaves 2, 20 : 4 leaves 0.
    EXPECT_EQ(restesPosees(420, 4, 3), (std::vector<std::string>{"0", "2", "0"}));
    Random rnd = source(77);
    for (int i = 0; i < 5000; ++i) {
        const QuestionDivision q = genereQuestionDivision(5, rnd);
        if (std::to_string(q.quotient).find('0') == std::string::npos) continue;
        std::vector<std::string> restes;
        for (const Text& r : q.restes)
            restes.push_back(toUtf8(r));
        EXPECT_EQ(restes, restesPosees(q.dividende, q.diviseur, 3)) << q.dividende;
        return;
    }
    FAIL() << "no quotient with a 0 digit drawn";
}

// ---- texts of the results ----

TEST(TextesRecord, ChronometerDigitsAndRates) {
    const struct {
        int chrono;
        const char* texte;
    } chronos[] = {{0, " 0 0 0 0"}, {127, " 0 1 2 7"}, {9999, " 9 9 9 9"}, {32767, " 2 7 6 7"}};
    for (const auto& c : chronos)
        EXPECT_EQ(toUtf8(chiffresChrono(c.chrono)), c.texte);
    const struct {
        int effectuees, reussies;
        const char* texte;
    } taux[] = {{7, 5, " 71 %"}, {3, 2, " 66 %"}, {5, 5, " 100 %"}, {1, 0, " 0 %"}, {0, 0, ""}};
    for (const auto& t : taux)
        EXPECT_EQ(toUtf8(tauxReussite(t.effectuees, t.reussies)), t.texte);
}

} // namespace
