#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/evaluator.h"
#include "programs/dwovan/generateur.h"

namespace {
using namespace dwovan;

long long valeur(const std::string& texte) {
    return evaluate(fromUtf8(texte), EvalOptions{}).value;
}

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
}

using Pieces = std::map<std::string, std::string>;

bool estPiece(const std::string& motif, size_t i) {
    return std::string("NMSB").find(motif[i]) != std::string::npos && i + 1 < motif.size() &&
           std::isdigit(static_cast<unsigned char>(motif[i + 1]));
}

// A pattern ("N1S1M1xM2") with its pieces put in.
std::string assemble(const std::string& motif, const Pieces& pieces) {
    std::string out;
    for (size_t i = 0; i < motif.size(); ++i) {
        if (estPiece(motif, i)) {
            out += pieces.at(motif.substr(i++, 2));
        } else {
            out += motif[i];
        }
    }
    return out;
}

// The same pattern as a regular expression: Ni a digit 1 to 9, Mi a digit 2 to 9, Si a sign,
// Bi a block; a piece written twice is the same text.
struct Expression {
    std::regex re;
    std::vector<std::string> noms;
};

Expression compile(const std::string& motif) {
    static const std::string blocSimple = R"(\([1-9][+-][1-9]\))";
    static const std::string blocProduit = R"(\([1-9][+-][2-9]x[2-9]\)|\([2-9]x[2-9]-[1-9]\))";
    std::vector<std::string> noms;
    std::string re;
    for (size_t i = 0; i < motif.size(); ++i) {
        if (!estPiece(motif, i)) {
            if (motif[i] == '(' || motif[i] == ')' || motif[i] == '+') re += '\\';
            re += motif[i];
            continue;
        }
        std::string nom = motif.substr(i++, 2);
        auto deja = std::find(noms.begin(), noms.end(), nom);
        if (deja != noms.end()) {
            re += "\\" + std::to_string(deja - noms.begin() + 1);
            continue;
        }
        noms.push_back(nom);
        re += nom[0] == 'N'   ? "([1-9])"
              : nom[0] == 'M' ? "([2-9])"
              : nom[0] == 'S' ? "([+-])"
              : nom == "B3"   ? "(" + blocProduit + ")"
                              : "(" + blocSimple + ")";
    }
    return {std::regex(re), noms};
}

std::optional<Pieces> lit(const std::string& motif, const std::string& texte) {
    static std::map<std::string, Expression> compilees;
    auto it = compilees.find(motif);
    if (it == compilees.end()) it = compilees.emplace(motif, compile(motif)).first;
    const Expression& e = it->second;
    std::smatch m;
    if (!std::regex_match(texte, m, e.re)) return std::nullopt;
    Pieces pieces;
    for (size_t k = 0; k < e.noms.size(); ++k)
        pieces[e.noms[k]] = m[k + 1];
    return pieces;
}

// A form a kind may take, with the values that must be negative (or not) for it to be asked.
struct Condition {
    std::string expression;
    bool negative;
};
struct Forme {
    std::string motif;
    std::vector<Condition> conditions = {};
};

// Index k: the forms of kind k. An alternative is asked only when its candidate is negative.
const std::vector<std::vector<Forme>> genres = {
    {},
    {{"M1xB1"}},
    {{"N1S1M1xM2"}, {"M1xM2S1N1", {{"N1S1M1xM2", true}}}},
    {{"N1S1M1xM2"}, {"M1xM2S1N1", {{"N1S1M1xM2", true}}}},
    {{"N1-B1"}, {"B1-N1", {{"N1-B1", true}}}},
    {{"N1S2M2xB1"}, {"M2xB1S2N1", {{"N1S2M2xB1", true}}}},
    {{"B1S2M1xM3"}, {"M1xM3S2B1", {{"B1S2M1xM3", true}}}},
    {{"B1xB2"}},
    {{"B1-B2"}, {"B2-B1", {{"B1-B2", true}}}},
    {{"M1xM2xB1"}},
    {{"M1xN2S1M2xN3"}, {"M2xN3S1M1xN2", {{"M1xN2S1M2xN3", true}}}},
    {{"B2S2M2xB1"}, {"M2xB1S2B2", {{"B2S2M2xB1", true}}}},
    {{"B1-B3"}, {"B3-B1", {{"B1-B3", true}}}},
    {{"N1S1M1xM2-M3xN3", {{"N1S1M1xM2", false}}},
     {"M1xM2S1N1-M3xN3", {{"N1S1M1xM2", true}}},
     {"M3xN3+N1S1M1xM2", {{"N1S1M1xM2", false}, {"N1S1M1xM2-M3xN3", true}}},
     {"M3xN3+M1xM2S1N1", {{"N1S1M1xM2", true}, {"M1xM2S1N1-M3xN3", true}}}},
    {{"N1+N2S2M2xB1"}, {"M2xB1+N1+N2", {{"N1+N2-M2xB1", true}}}},
    {{"M1xB1S3M2xM3"}, {"M2xM3S3M1xB1", {{"M1xB1S3M2xM3", true}}}},
    {{"N1S1M1xB3"}, {"M1xB3S1N1", {{"N1S1M1xB3", true}}}},
};

std::pair<int, int> bande(int score) {
    if (score >= 7) return {11, 16};
    if (score >= 4) return {5, 10};
    if (score >= 2) return {1, 4};
    return {2, 2};
}

// The kinds of the band that may have asked the question.
std::set<int> genresPossibles(int score, const std::string& question) {
    std::set<int> possibles;
    auto [premier, dernier] = bande(score);
    for (int g = premier; g <= dernier; ++g) {
        for (const Forme& f : genres[g]) {
            auto pieces = lit(f.motif, question);
            if (!pieces) continue;
            bool tenues = std::all_of(f.conditions.begin(), f.conditions.end(), [&](auto& c) {
                return (valeur(assemble(c.expression, *pieces)) < 0) == c.negative;
            });
            if (tenues) possibles.insert(g);
        }
    }
    return possibles;
}

// A "-" that signs a number rather than subtracting one.
const std::regex nombreNegatif(R"((^|[-+x(])-)");

class GenerateurDwovan : public testing::TestWithParam<int> {};

TEST_P(GenerateurDwovan, NaturalQuestionsOfTheScoreBand) {
    const int score = GetParam();
    auto [premier, dernier] = bande(score);
    std::set<int> vus;
    Random rnd = source(31 + score);
    for (int i = 0; i < 2000; ++i) {
        LineQuestion q = genereQuestionPriorites(score, rnd);
        const std::string question = toUtf8(q.enonce);
        std::set<int> possibles = genresPossibles(score, question);
        ASSERT_FALSE(possibles.empty())
            << question << " is no kind of " << premier << " to " << dernier;
        vus.insert(possibles.begin(), possibles.end());

        EXPECT_FALSE(std::regex_search(question, nombreNegatif)) << question;
        for (int k = 1; k <= 4; ++k) {
            EXPECT_FALSE(std::regex_search(toUtf8(q.etapes[k]), nombreNegatif))
                << question << " step " << k << ": " << toUtf8(q.etapes[k]);
        }
        EXPECT_EQ(toUtf8(q.titre), "  Calcule en respectant les priorités  ");
    }
    for (int g = premier; g <= dernier; ++g)
        EXPECT_TRUE(vus.count(g)) << "kind " << g;
}

INSTANTIATE_TEST_SUITE_P(Scores, GenerateurDwovan, testing::Values(0, 1, 2, 3, 4, 6, 7, 9));

TEST(GenerateurDwovanDebut, SmallestScoresAskOneProductAndOneNumber) {
    std::set<std::string> questions;
    Random rnd = source(8);
    for (int i = 0; i < 20000; ++i)
        questions.insert(toUtf8(genereQuestionPriorites(i % 2, rnd).enonce));
    // A negative candidate is turned round, a zero one keeps its order.
    EXPECT_TRUE(questions.count("3x4-2"));
    EXPECT_FALSE(questions.count("2-3x4"));
    EXPECT_TRUE(questions.count("9-3x3"));
    EXPECT_FALSE(questions.count("3x3-9"));
    EXPECT_FALSE(questions.count("3x3+9"));
}

TEST(GenerateurDwovanSource, ReseedsFromTheClockOnEveryCall) {
    Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
    std::vector<Text> suiteA, suiteB, suiteC;
    for (int i = 0; i < 20; ++i) {
        suiteA.push_back(genereQuestionPriorites(5, a).enonce);
        suiteB.push_back(genereQuestionPriorites(5, b).enonce);
        suiteC.push_back(genereQuestionPriorites(5, c).enonce);
    }
    EXPECT_EQ(suiteA, suiteB);
    EXPECT_NE(suiteA, suiteC);
}

} // namespace
