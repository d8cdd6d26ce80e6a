// Kestrum's pure parts: the multiplication line, the tables' digits, the draws of the training
// and record questions, the bilan of the error grid and the steps of a blink.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "programs/kestrum/questions.h"

namespace {
using namespace kestrum;

std::string u8(const Text& t) {
    return toUtf8(t);
}

TEST(KestrumQuestion, LinesOfTheFourKinds) {
    const struct {
        float choix;
        const char* reponse;
        const char* ligne;
        const char* calcul;
        float attendu;
        const char* fausse; // the line left by a wrong answer
    } cas[] = {
        {1, "", " 7 x 8 =  ?", " 7 x 8 = ", 56, " 7 x 8 = "},
        {2, "5", " 7 x 8 = 5 ?", " 7 x 8 = ", 56, " 7 x 8 = 5"},
        {1, "56", " 7 x 8 = 56", " 7 x 8 = ", 56, " 7 x 8 = 56"},
        {3, "", " 7 x ? = 56", " 7 x ", 8, " 7 x ? = 56"},
        {3, "8", " 7 x 8 = 56", " 7 x ", 8, " 7 x 8 = 56"},
        {4, "", " ? x 8 = 56", " x 8 = 56", 7, " ? x 8 = 56"},
        {4, "6", " 6 x 8 = 56", " x 8 = 56", 7, " 6 x 8 = 56"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.choix) + " '" + c.reponse + "'");
        const LigneQuestion q = ligneQuestion(c.choix, 7, 8, fromUtf8(c.reponse));
        EXPECT_EQ(u8(q.ligne), c.ligne);
        EXPECT_EQ(u8(q.calcul), c.calcul);
        EXPECT_EQ(q.bonnereponse, c.attendu);
        EXPECT_EQ(u8(ligneFausse(c.choix, q, fromUtf8(c.reponse))), c.fausse);
        EXPECT_EQ(chiffresMax(c.choix), c.choix <= 2 ? 2 : 1);
    }
}

TEST(KestrumQuestion, TheTickedTablesGiveEachDigitItsOwnNumberOfTimes) {
    const struct {
        std::array<float, 10> tables;
        const char* tirage;
    } cas[] = {
        {{0, 4, 1, 1, 1, 1, 0, 0, 0, 0}, "22333444455555"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, "7777777"},
        {{0, 2, 1, 0, 0, 0, 0, 0, 0, 1}, "22999999999"},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{0, 8, 1, 1, 1, 1, 1, 1, 1, 1}, "22333444455555666666777777788888888999999999"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(u8(tirageTables(c.tables)), c.tirage);
}

// Over many seeded draws: the first factor from tirage, never the last product twice, kind 4
// only with several tables, and the second factor weighted k/45.
TEST(KestrumQuestion, TrainingDrawsKeepTheirRules) {
    const struct {
        const char* tirage;
        float nbTables;
    } cas[] = {
        {"7777777", 1}, {"22333444455555", 4}, {"22333444455555666666777777788888888999999999", 8}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tirage);
        const Text tirage = fromUtf8(c.tirage);
        Random rnd(17);
        float dernier = 0;
        std::map<float, int> kinds, seconds;
        const int n = 45000;
        for (int i = 0; i < n; ++i) {
            const QuestionTiree q = questionEntrainement(tirage, c.nbTables, dernier, rnd);
            ASSERT_NE(tirage.find(static_cast<char32_t>(U'0' + q.a)), Text::npos) << q.a;
            ASSERT_GE(q.b, 1);
            ASSERT_LE(q.b, 9);
            ASSERT_NE(q.a * q.b, dernier);
            ASSERT_GE(q.choix, 1);
            ASSERT_LE(q.choix, c.nbTables == 1 ? 3 : 4);
            ++kinds[q.choix];
            ++seconds[q.b];
            dernier = q.a * q.b;
        }
        EXPECT_EQ(kinds.size(), c.nbTables == 1 ? 3u : 4u);
        // With one table, b never repeats and settles at w(1 - w) / (1 - sum of w²) for the
        // weight w = k/45; with several, the rejection barely moves the weights.
        double carres = 0;
        for (int k = 1; k <= 9; ++k)
            carres += (k / 45.0) * (k / 45.0);
        for (int k = 1; k <= 9; ++k) {
            const double w = k / 45.0;
            const double attendu = c.nbTables == 1 ? w * (1 - w) / (1 - carres) : w;
            EXPECT_NEAR(seconds[static_cast<float>(k)] / double(n), attendu, 0.01) << k;
        }
    }
}

TEST(KestrumQuestion, RecordDrawsWeighBothFactorsAndNeverRepeatAProduct) {
    Random rnd(5);
    float dernier = 0;
    std::map<float, int> firsts, kinds;
    const int n = 45000;
    for (int i = 0; i < n; ++i) {
        const QuestionTiree q = questionRecord(dernier, rnd);
        ASSERT_NE(q.a * q.b, dernier);
        ++firsts[q.a];
        ++kinds[q.choix];
        dernier = q.a * q.b;
    }
    EXPECT_EQ(kinds.size(), 4u);
    for (int k = 1; k <= 9; ++k)
        EXPECT_NEAR(firsts[static_cast<float>(k)] / double(n), k / 45.0, 0.012) << k;
}

// The same seed replays the same questions: no reseeding anywhere.
TEST(KestrumQuestion, TheSameSeedDrawsTheSameQuestions) {
    Random r1(3), r2(3);
    for (int i = 0; i < 50; ++i) {
        const QuestionTiree a = questionRecord(0, r1), b = questionRecord(0, r2);
        EXPECT_EQ(std::tie(a.choix, a.a, a.b), std::tie(b.choix, b.a, b.b));
    }
}

struct Faute {
    int x, y, fois;
};

TEST(KestrumBilan, TheGridGivesTheTableAndTheProductToRework) {
    const struct {
        const char* quoi;
        std::vector<Faute> fautes;
        int c, mintable, mincalcul;
        float a, b;
        const char* apresJuste;
        const char* apresFausse;
    } cas[] = {
        {"one wrong 7 x 8: tables 7 and 8 at -1",
         {{7, 8, 1}},
         0,
         -1,
         -1,
         7,
         8,
         "  Rappelle toi que  :   7 x 8 = 56",
         "  Rappelle toi que  :   7 x 8 = 56"},
        {"one wrong 7 x 7 counts twice in table 7",
         {{7, 7, 1}},
         7,
         -2,
         -1,
         7,
         7,
         "  tu dois retravailler la table des  7",
         "  tu dois retravailler la table de  7"},
        {"6 x 3 and 6 x 4: table 6",
         {{6, 3, 1}, {6, 4, 1}},
         6,
         -2,
         -1,
         6,
         4,
         "  tu dois retravailler la table des  6",
         "  tu dois retravailler la table de  6"},
        {"equal totals: the lowest table is named",
         {{3, 5, 2}, {8, 6, 2}},
         3,
         -2,
         -2,
         8,
         6,
         "  tu dois retravailler la table des  3",
         "  tu dois retravailler la table de  3"},
        {"a second factor 1 counts in table 1",
         {{4, 1, 2}},
         1,
         -2,
         -2,
         4,
         1,
         "  tu dois retravailler la table des  1",
         "  tu dois retravailler la table de  1"},
        {"no wrong answer: the last cell scanned",
         {},
         0,
         0,
         0,
         9,
         9,
         "  Rappelle toi que  :   9 x 9 = 81",
         "  Rappelle toi que  :   9 x 9 = 81"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Grille g{};
        for (const Faute& f : c.fautes)
            g[static_cast<std::size_t>(f.x)][static_cast<std::size_t>(f.y)] -= f.fois;
        Bilan bilan{0, 0, 0, 0, 0};
        etablitBilan(g, bilan);
        EXPECT_EQ(bilan.c, c.c);
        EXPECT_EQ(bilan.mintable, c.mintable);
        EXPECT_EQ(bilan.mincalcul, c.mincalcul);
        EXPECT_EQ(bilan.a, c.a);
        EXPECT_EQ(bilan.b, c.b);
        EXPECT_EQ(u8(texteBilan(bilan, true)), c.apresJuste);
        EXPECT_EQ(u8(texteBilan(bilan, false)), c.apresFausse);
    }
}

TEST(KestrumBilan, TotalsLandInRowAndColumnZeroAndAnUnnamedTableKeepsTheLastOne) {
    Grille g{};
    g[7][8] = -1;
    g[7][7] = -1;
    Bilan bilan{0, 0, 5, 0, 0};
    etablitBilan(g, bilan);
    EXPECT_EQ(g[0][8], -1) << "second factor 8";
    EXPECT_EQ(g[0][7], -1) << "second factor 7";
    EXPECT_EQ(g[7][0], -3) << "table 7: column 7 and row 7, 7 x 7 twice";
    EXPECT_EQ(g[8][0], -1);
    EXPECT_EQ(bilan.c, 7);

    Grille un{};
    un[2][3] = -1;
    Bilan garde{0, 0, 5, 0, 0};
    etablitBilan(un, garde);
    EXPECT_EQ(garde.c, 5) << "no total below -1 leaves c alone";
}

TEST(KestrumClignotement, StepsOfABlink) {
    std::string cache, montre;
    for (float n = 0; n <= 200; ++n) {
        const Clignote e = etapeClignotement(n);
        if (e == Clignote::Cache) cache += std::to_string(static_cast<int>(n)) + " ";
        if (e == Clignote::Montre) montre += std::to_string(static_cast<int>(n)) + " ";
        if (e == Clignote::Suite) {
            EXPECT_EQ(n, 131);
        }
    }
    EXPECT_EQ(cache, "5 20 35 50 65 80 95 105 120 ");
    EXPECT_EQ(montre, "10 25 40 55 70 85 100 115 130 ");
    EXPECT_EQ(etapeClignotement(1000), Clignote::Rien);
    EXPECT_EQ(etapeClignotement(16777216.0f), Clignote::Rien) << "a float counter never wraps";
}

} // namespace
