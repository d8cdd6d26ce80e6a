#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/evaluator.h"
#include "programs/zintor/generateur.h"

namespace {
using namespace zintor;

long long valeur(const Text& texte) {
    return evaluate(texte, EvalOptions{}).value;
}

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
}

// "N1=3 S1=- M2=5": the operands named, every other one "1" or "+".
Pieces operandes(const std::string& noms) {
    Pieces o;
    for (int i = 1; i <= 3; ++i) {
        o.n[i] = o.m[i] = U"1";
        o.s[i] = U"+";
    }
    std::istringstream in(noms);
    std::string piece;
    while (in >> piece) {
        size_t i = static_cast<size_t>(piece[1] - '0');
        Text v = fromUtf8(piece.substr(3));
        (piece[0] == 'N' ? o.n : piece[0] == 'M' ? o.m : o.s)[i] = v;
    }
    return o;
}

// ---- worked questions ----

struct CasCarres {
    int typeQuestion;
    const char* operandes;
    const char* question;
    int etapeCourante;
    const char* etapes[5]; // 1 to 4
};

class QuestionsCarres : public testing::TestWithParam<CasCarres> {};

TEST_P(QuestionsCarres, PatternAndLinesOfEachStep) {
    const CasCarres& c = GetParam();
    Text question = questionCarres(c.typeQuestion, operandes(c.operandes));
    ASSERT_EQ(toUtf8(question), c.question);
    LineQuestion q;
    construitEtapes(q, question);
    EXPECT_EQ(q.etapeCourante, c.etapeCourante);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(toUtf8(q.etapes[k]), c.etapes[k]) << "step " << k;
    EXPECT_EQ(q.valeurAttendue, std::stoll(c.etapes[4]));
    EXPECT_FALSE(tropDeChiffres(q));
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, QuestionsCarres,
    testing::Values(
        CasCarres{1, "N1=3 S1=- M2=5", "(3-5)²", 1, {"", "(-2)²", "4", "4", "4"}},
        // the square inside the bracket goes with the brackets step
        CasCarres{
            8, "M1=3 N1=2 S1=- M2=4", "3x(2-4²)", 1, {"", "3x(-14)", "3x(-14)", "-42", "-42"}},
        CasCarres{13,
                  "N1=7 S1=+ M1=2 M2=3 S2=- M3=4",
                  "7+2x3-4x2²",
                  2,
                  {"", "7+2x3-4x2²", "7+2x3-4x4", "7+6-16", "-3"}},
        CasCarres{15,
                  "M1=2 M2=3 N1=4 S1=- N2=6",
                  "(2x3)²-(4-6)²",
                  1,
                  {"", "6²-(-2)²", "36-4", "36-4", "32"}},
        CasCarres{
            20, "N1=2 S1=+ N2=3", "(2+3)²-2²+3²", 1, {"", "5²-2²+3²", "25-4+9", "25-4+9", "30"}},
        CasCarres{2, "N1=1 S1=- M1=9", "1-9²", 2, {"", "1-9²", "1-81", "1-81", "-80"}},
        CasCarres{
            18, "N1=5 S1=- N2=5 S2=- S3=-", "(5-5)²-(5-5)²", 1, {"", "0²-0²", "0-0", "0+0", "0"}},
        // the bracket keeps its negative value, and the fixed "-" stays whatever S1 is
        CasCarres{21,
                  "N1=2 S1=- N2=5",
                  "(2-5)²-(2²-5²)",
                  1,
                  {"", "(-3)²-(-21)", "9-(-21)", "9+21", "30"}},
        CasCarres{19,
                  "N1=5 S1=- M1=3 N3=2 N2=6",
                  "5-3x(2-6)²",
                  1,
                  {"", "5-3x(-4)²", "5-3x16", "5-48", "-43"}},
        CasCarres{
            12, "N1=2 S2=- M3=7 S1=+ M1=4", "(2-7)²+4", 1, {"", "(-5)²+4", "25+4", "25+4", "29"}},
        CasCarres{17,
                  "N1=1 S1=+ N2=2 S2=- N3=3 S3=- M2=8",
                  "(1+2)²-(3-8)²",
                  1,
                  {"", "3²-(-5)²", "9-25", "9-25", "-16"}},
        CasCarres{7, "M1=3 M2=2 S1=- N1=9", "3²x2-9", 2, {"", "3²x2-9", "9x2-9", "18-9", "9"}}));

TEST(QuestionsCarres, FourDigitsOfKind9AreRefused) {
    LineQuestion q;
    construitEtapes(q, questionCarres(9, operandes("M1=9 M2=3 S1=+ M3=9")));
    EXPECT_EQ(toUtf8(q.etapes[2]), "9x144");
    EXPECT_EQ(q.valeurAttendue, 1296);
    EXPECT_TRUE(tropDeChiffres(q));
}

// ---- generated questions ----

// The kinds, restated in the same notation: Ni, Mi digits 1 to 9, Si a sign; a piece written
// twice is the same text.
const std::vector<std::string> motifs = {
    "",
    "(N1S1M2)²",
    "N1S1M1²",
    "M1xM2²",
    "(M1xM2)²",
    "M1²S1M2²",
    "N1S1M1xM2²",
    "M1²xM2S1N1",
    "M1x(N1S1M2²)",
    "M1x(M2S1M3)²",
    "N1S1(N2S2N3)²",
    "N1S1(M1xM2)²",
    "(N1S2M3)²S1M1",
    "N1S1M1xM2S2M3xM1²",
    "M1xM2²S1M3xM2S2N1",
    "(M1xM2)²-(N1S1N2)²",
    "(M1xM2)²-M1xM2²",
    "(N1S1N2)²S2(N3S3M2)²",
    "(N1S1N2)²S2(N1S3N2)²",
    "N1S1M1x(N3-N2)²",
    "(N1S1N2)²-N1²S1N2²",
    "(N1S1N2)²-(N1²S1N2²)",
};

using Pieces = std::map<std::string, std::string>;

struct Motif {
    std::regex re;
    std::vector<std::string> noms;
};

Motif compile(const std::string& motif) {
    Motif m;
    std::string re;
    for (size_t i = 0; i < motif.size(); ++i) {
        char c = motif[i];
        if ((c == 'N' || c == 'M' || c == 'S') && i + 1 < motif.size() && motif[i + 1] >= '1' &&
            motif[i + 1] <= '3') {
            std::string nom = motif.substr(i++, 2);
            auto deja = std::find(m.noms.begin(), m.noms.end(), nom);
            if (deja != m.noms.end()) {
                re += "\\" + std::to_string(deja - m.noms.begin() + 1);
            } else {
                m.noms.push_back(nom);
                re += c == 'S' ? "([+-])" : "([1-9])";
            }
            continue;
        }
        if (c == '(' || c == ')' || c == '+') re += '\\';
        re += c;
    }
    m.re = std::regex(re);
    return m;
}

std::optional<Pieces> lit(int typeQuestion, const std::string& question) {
    static std::vector<Motif> compiles = [] {
        std::vector<Motif> v;
        for (const auto& m : motifs)
            v.push_back(compile(m));
        return v;
    }();
    const Motif& m = compiles[static_cast<size_t>(typeQuestion)];
    std::smatch r;
    if (typeQuestion == 0 || !std::regex_match(question, r, m.re)) return std::nullopt;
    Pieces p;
    for (size_t k = 0; k < m.noms.size(); ++k)
        p[m.noms[k]] = r[k + 1];
    return p;
}

// M1 x M2 is at most 30 wherever both are in the question.
bool petitProduit(const Pieces& p) {
    if (!p.count("M1") || !p.count("M2")) return true;
    return std::stoi(p.at("M1")) * std::stoi(p.at("M2")) <= 30;
}

std::pair<int, int> bande(int score) {
    if (score >= 7) return {13, 21};
    if (score >= 3) return {6, 12};
    return {1, 5};
}

class GenerateurCarres : public testing::TestWithParam<int> {};

TEST_P(GenerateurCarres, QuestionsOfTheScoreBandWithConsistentLines) {
    const int score = GetParam();
    const auto [premier, dernier] = bande(score);
    const std::string lettres = "ABCDEFGHJKLMNPRSTUVWXYZ";
    const std::regex quatreChiffres("[0-9]{4}");
    const std::regex negatifEntreParentheses(R"(\(-[0-9]+\))");
    std::set<int> vus;
    std::set<char> lettresVues;
    Random rnd = source(70 + score);
    for (int i = 0; i < 3000; ++i) {
        LineQuestion q = genereQuestionCarres(score, rnd);
        const std::string question = toUtf8(q.enonce);
        SCOPED_TRACE(question);

        std::set<int> possibles;
        for (int g = premier; g <= dernier; ++g) {
            auto p = lit(g, question);
            if (p && petitProduit(*p)) possibles.insert(g);
        }
        ASSERT_FALSE(possibles.empty()) << "no kind of " << premier << " to " << dernier;
        vus.insert(possibles.begin(), possibles.end());

        ASSERT_EQ(q.lettre.size(), 1u);
        ASSERT_NE(lettres.find(static_cast<char>(q.lettre[0])), std::string::npos);
        lettresVues.insert(static_cast<char>(q.lettre[0]));
        EXPECT_EQ(q.etapeCourante, question.find('(') == std::string::npos ? 2 : 1);
        EXPECT_EQ(toUtf8(q.titre), "  Calcule  ");

        EXPECT_EQ(valeur(q.enonce), q.valeurAttendue);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(valeur(q.etapes[k]), q.valeurAttendue) << "step " << k;
        std::string sansNegatifs =
            std::regex_replace(toUtf8(q.etapes[1]), negatifEntreParentheses, "");
        EXPECT_EQ(sansNegatifs.find_first_of("()"), std::string::npos) << toUtf8(q.etapes[1]);
        EXPECT_EQ(q.etapes[2].find(U'²'), Text::npos) << toUtf8(q.etapes[2]);
        EXPECT_EQ(toUtf8(q.etapes[4]), std::to_string(q.valeurAttendue));

        EXPECT_FALSE(std::regex_search(question, quatreChiffres));
        for (int k = 1; k <= 4; ++k)
            EXPECT_FALSE(std::regex_search(toUtf8(q.etapes[k]), quatreChiffres))
                << toUtf8(q.etapes[k]);
        if (testing::Test::HasFailure()) return;
    }
    for (int g = premier; g <= dernier; ++g)
        EXPECT_TRUE(vus.count(g)) << "kind " << g;
    EXPECT_EQ(lettresVues.size(), lettres.size());
}

INSTANTIATE_TEST_SUITE_P(Scores, GenerateurCarres, testing::Values(0, 2, 3, 6, 7, 9, 10));

TEST(GenerateurCarres, OperandDraws) {
    // Kind 3, M1xM2², shows the first two multipliers: every pair within the bound comes,
    // none beyond it. Kind 2, N1S1M1², shows a sign.
    std::set<std::pair<int, int>> paires;
    int signes = 0, moins = 0;
    Random rnd = source(5);
    for (int i = 0; i < 20000; ++i) {
        const std::string question = toUtf8(genereQuestionCarres(0, rnd).enonce);
        if (auto p = lit(3, question)) {
            paires.insert({std::stoi(p->at("M1")), std::stoi(p->at("M2"))});
        } else if (auto p = lit(2, question)) {
            ++signes;
            moins += p->at("S1") == "-";
        }
    }
    std::set<std::pair<int, int>> attendues;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            if (a * b <= 30) attendues.insert({a, b});
    EXPECT_EQ(paires, attendues);
    EXPECT_NEAR(static_cast<double>(moins) / signes, 0.7, 0.03);
}

TEST(GenerateurCarres, Kind9IsDrawnAgainWhenItReachesFourDigits) {
    // 9x(3+9)² = 1296 and its neighbours must never come; (M2S1M3)² still reaches 144.
    int grands = 0;
    Random rnd = source(17);
    for (int i = 0; i < 20000; ++i) {
        LineQuestion q = genereQuestionCarres(3 + i % 4, rnd);
        if (!lit(9, toUtf8(q.enonce))) continue;
        ASSERT_LT(q.valeurAttendue, 1000) << toUtf8(q.enonce);
        grands += q.valeurAttendue >= 500;
    }
    EXPECT_GT(grands, 0);
}

TEST(GenerateurCarres, ReseedsFromTheClockOnEveryCall) {
    Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
    std::vector<Text> suiteA, suiteB, suiteC;
    for (int i = 0; i < 20; ++i) {
        suiteA.push_back(genereQuestionCarres(8, a).enonce);
        suiteB.push_back(genereQuestionCarres(8, b).enonce);
        suiteC.push_back(genereQuestionCarres(8, c).enonce);
    }
    EXPECT_EQ(suiteA, suiteB);
    EXPECT_NE(suiteA, suiteC);
}

} // namespace
