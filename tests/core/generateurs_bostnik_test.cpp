#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/evaluator.h"
#include "programs/bostnik/generateurs.h"

namespace {
using namespace bostnik;

long long valeur(const std::string& texte) {
    return evaluate(fromUtf8(texte), EvalOptions{}).value;
}

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
}

using Pieces = std::map<std::string, std::string>;

// A question pattern ("N1-M2xB1") as a regular expression: Ni a digit 1 to 9, Mi a digit
// 2 to 9, Si a sign, Bi one of the level's block forms; a piece written twice is the same text.
class Forme {
  public:
    Forme(const std::string& motif, const std::map<char, std::string>& blocs) {
        std::string re;
        for (size_t i = 0; i < motif.size(); ++i) {
            char c = motif[i];
            if (std::string("NMSB").find(c) != std::string::npos && i + 1 < motif.size() &&
                std::isdigit(static_cast<unsigned char>(motif[i + 1]))) {
                std::string piece = motif.substr(i, 2);
                ++i;
                auto deja = std::find(pieces_.begin(), pieces_.end(), piece);
                if (deja != pieces_.end()) {
                    re += "\\" + std::to_string(deja - pieces_.begin() + 1);
                    continue;
                }
                pieces_.push_back(piece);
                re += "(" +
                      (c == 'N'   ? std::string("[1-9]")
                       : c == 'M' ? std::string("[2-9]")
                       : c == 'S' ? std::string("[+-]")
                                  : "(?:" + blocs.at(piece[1]) + ")") +
                      ")";
            } else {
                if (c == '(' || c == ')' || c == '+') re += '\\';
                re += c;
            }
        }
        re_ = std::regex(re);
    }

    std::optional<Pieces> lit(const std::string& texte) const {
        std::smatch m;
        if (!std::regex_match(texte, m, re_)) return std::nullopt;
        Pieces p;
        for (size_t k = 0; k < pieces_.size(); ++k)
            p[pieces_[k]] = m[k + 1];
        return p;
    }

  private:
    std::regex re_;
    std::vector<std::string> pieces_;
};

// One kind: its main pattern and how often its alternative comes.
struct Genre {
    std::string principal;
    std::string alternative = {};
    double p = 0;
};

struct Niveau {
    const char* nom;
    LineQuestion (*genere)(int, Random&);
    std::map<char, std::string> blocs;      // forms of B1, B2, B3
    std::set<char> blocsNaturels;           // blocks never negative
    std::vector<Genre> genres;              // index k: kind k
    std::vector<std::array<int, 3>> bandes; // lowest score, first kind, number of kinds
    const char* titre;
};

const std::string blocSimple = R"(\([1-9][+-][1-9]\))";
const std::string blocDifference = R"(\([1-9]-[1-9]\))";
const std::string blocProduit = R"(\([1-9][+-][2-9]x[2-9]\))";
const std::string blocProduitOrdonne = blocProduit + R"(|\([2-9]x[2-9]-[1-9]\))";

const Niveau niveau1{"Niveau1",
                     genereQuestionNiveau1,
                     {{'1', blocSimple}, {'2', blocSimple}, {'3', blocProduitOrdonne}},
                     {'1', '2', '3'},
                     {{},
                      {"N1-M1xM2"},
                      {"N1-B1"},
                      {"N1-M2xB1", "M2xB1-N1", 0.3},
                      {"(N1S1N2)S2M1xM3", "M1xM3-B1", 0.5},
                      {"B1xB2"},
                      {"(N1S1N2)-B2"},
                      {"M1xN2-M2xN3"},
                      {"(N1S1N2)-M2xB1", "M2xB1S2(N1S1N2)", 0.3},
                      {"(N1S1N2)-B3", "B3-B1", 0.3},
                      {"N1S1M1xN2-M3xN3", "M1xN2S1N1-M3xN3", 0.5},
                      {"N1S1N2S2M2xB1", "N1S2M2xB1-N2", 0.5},
                      {"M1xB1-M2xM3", "M2xM3-M1xB1", 0.5},
                      {"N1-M1xB3", "M1xB3-N1", 0.5}},
                     {{{0, 1, 3}, {3, 3, 5}, {7, 8, 6}}},
                     "  Calcule en respectant les priorités  "};

const Niveau niveau2{"Niveau2",
                     genereQuestionNiveau2,
                     {{'1', blocSimple}, {'2', blocDifference}, {'3', blocProduitOrdonne}},
                     {'1', '3'},
                     {{},
                      {"N1-M1xM2"},
                      {"N1-B2"},
                      {"N1-M2xB1", "M2xB1-N1", 0.3},
                      {"M1xM3-B2"},
                      {"(N1S1N2)-B2"},
                      {"M2xN3-B2"},
                      {"M2xB1S2B2"},
                      {"B3-B2"},
                      {"M1xN2S1N1-M3xN3"},
                      {"M2xB1S1B2"},
                      {"M2xM3-M1xB1"},
                      {"N1-M1xB3", "M1xB3-N1", 0.5}},
                     {{{0, 1, 3}, {3, 3, 4}, {7, 7, 6}}},
                     "  Calcule en respectant les priorités  "};

// Kinds 10 and 11: the alternative when block 2's candidate is negative (0.8 x 36/81).
const double bloc2Negatif = 0.8 * 36 / 81;

const Niveau niveau3{"Niveau3",
                     genereQuestionNiveau3,
                     {{'1', blocSimple}, {'2', blocDifference}, {'3', blocProduit}},
                     {},
                     {{},
                      {"M1xB2"},
                      {"N1-B2"},
                      {"N1S2M2xB1"},
                      {"N1S2M2xB1"},
                      {"B1xB2"},
                      {"B1-B2"},
                      {"B1xB2"},
                      {"B1-B2"},
                      {"(N1S1N2)S2M2xB2", "M2xB1S2(N1S1N2)", 0.5},
                      {"(N1S1N2)-B3", "B3-(N1S1N2)", bloc2Negatif},
                      {"M1xM2S1N1-M3xN3", "M3xN3S1M1xM2S1N1", bloc2Negatif},
                      {"M2S2B1xB2"},
                      {"M1xB1S3M2xB2", "B1xM3S3M1xB2", 0.5},
                      {"N1S1M1xB3"}},
                     {{{0, 1, 2}, {3, 3, 6}, {7, 9, 6}}},
                     "  Calcule en respectant les propriétés  "};

const Forme& forme(const Niveau& n, const std::string& motif) {
    static std::map<std::pair<const Niveau*, std::string>, Forme> compilees;
    auto it = compilees.find({&n, motif});
    if (it == compilees.end())
        it = compilees.emplace(std::pair(&n, motif), Forme(motif, n.blocs)).first;
    return it->second;
}

void PrintTo(const Niveau* n, std::ostream* os) {
    *os << n->nom;
}

// First and last kind of the band of a score.
std::pair<int, int> bande(const Niveau& n, int score) {
    const std::array<int, 3>* b = &n.bandes.front();
    for (const auto& candidate : n.bandes) {
        if (score >= candidate[0]) b = &candidate;
    }
    return {(*b)[1], (*b)[1] + (*b)[2] - 1};
}

// How a question was read: the kind, main pattern or alternative, its pieces.
struct Lecture {
    int genre;
    bool alternative;
    Pieces pieces;
};

// Every reading of the question by a kind of the band whose blocks keep their rules.
std::vector<Lecture> lectures(const Niveau& n, int score, const std::string& question) {
    std::vector<Lecture> trouvees;
    auto [premier, dernier] = bande(n, score);
    for (int g = premier; g <= dernier; ++g) {
        for (bool alt : {false, true}) {
            const std::string& motif = alt ? n.genres[g].alternative : n.genres[g].principal;
            if (motif.empty()) continue;
            auto pieces = forme(n, motif).lit(question);
            if (!pieces) continue;
            bool blocsValides = true;
            for (const auto& [nom, texte] : *pieces) {
                if (nom[0] == 'B' && n.blocsNaturels.count(nom[1]) && valeur(texte) < 0) {
                    blocsValides = false;
                }
            }
            if (blocsValides) trouvees.push_back({g, alt, *pieces});
        }
    }
    return trouvees;
}

class GenerateurBostnik : public testing::TestWithParam<std::tuple<const Niveau*, int>> {};

TEST_P(GenerateurBostnik, QuestionsFollowTheKindsOfTheScoreBand) {
    const auto [niveau, score] = GetParam();
    auto [premier, dernier] = bande(*niveau, score);
    std::set<int> vus;
    std::set<std::string> blocsNegatifs;
    std::set<int> crochetsNegatifs; // kinds whose bracket (N1S1N2) came out negative
    Random rnd = source(77 + score);
    for (int i = 0; i < 2000; ++i) {
        LineQuestion q = niveau->genere(score, rnd);
        const std::string question = toUtf8(q.enonce);
        auto trouvees = lectures(*niveau, score, question);
        ASSERT_FALSE(trouvees.empty())
            << question << " is no kind of " << premier << " to " << dernier;
        for (const Lecture& l : trouvees) {
            vus.insert(l.genre);
            for (const auto& [nom, texte] : l.pieces) {
                if (nom[0] == 'B' && valeur(texte) < 0) blocsNegatifs.insert(nom);
            }
            const Genre& g = niveau->genres[l.genre];
            if ((l.alternative ? g.alternative : g.principal).find("(N1S1N2)") !=
                    std::string::npos &&
                valeur(l.pieces.at("N1") + l.pieces.at("S1") + l.pieces.at("N2")) < 0) {
                crochetsNegatifs.insert(l.genre);
            }
        }
        EXPECT_EQ(toUtf8(q.titre), niveau->titre);
    }
    for (int g = premier; g <= dernier; ++g) {
        EXPECT_TRUE(vus.count(g)) << "kind " << g;
        // The bracket of fresh operands is never reordered.
        if (niveau->genres[g].principal.find("(N1S1N2)") != std::string::npos) {
            EXPECT_TRUE(crochetsNegatifs.count(g)) << "kind " << g;
        }
    }
    // Blocks that are not reordered do come out negative.
    if (score >= 7 && niveau == &niveau3) {
        EXPECT_TRUE(blocsNegatifs.count("B1") && blocsNegatifs.count("B2") &&
                    blocsNegatifs.count("B3"));
    }
    if (niveau == &niveau2) {
        EXPECT_TRUE(blocsNegatifs.count("B2"));
    }
}

INSTANTIATE_TEST_SUITE_P(Bandes, GenerateurBostnik,
                         testing::Combine(testing::Values(&niveau1, &niveau2, &niveau3),
                                          testing::Values(0, 2, 3, 6, 7, 9)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)->nom) + "_score" +
                                    std::to_string(std::get<1>(info.param));
                         });

class AlternativesBostnik : public testing::TestWithParam<const Niveau*> {};

TEST_P(AlternativesBostnik, AlternativeComesWithItsProbability) {
    const Niveau& n = *GetParam();
    std::map<int, std::pair<int, int>> comptes; // kind: main, alternative
    for (int score : {0, 3, 7}) {
        Random rnd = source(500 + score);
        for (int i = 0; i < 6000; ++i) {
            auto trouvees = lectures(n, score, toUtf8(n.genere(score, rnd).enonce));
            if (trouvees.size() != 1) continue; // read two ways: not counted
            const Lecture& l = trouvees.front();
            if (n.genres[l.genre].alternative.empty()) continue;
            (l.alternative ? comptes[l.genre].second : comptes[l.genre].first)++;
        }
    }
    for (size_t g = 1; g < n.genres.size(); ++g) {
        if (n.genres[g].alternative.empty()) continue;
        auto [principal, alternative] = comptes[g];
        ASSERT_GT(principal + alternative, 300) << "kind " << g;
        EXPECT_NEAR(static_cast<double>(alternative) / (principal + alternative), n.genres[g].p,
                    0.05)
            << "kind " << g;
    }
}

INSTANTIATE_TEST_SUITE_P(Niveaux, AlternativesBostnik,
                         testing::Values(&niveau1, &niveau2, &niveau3),
                         [](const auto& info) { return std::string(info.param->nom); });

TEST(GenerateurBostnikSource, ReseedsFromTheClockOnEveryCall) {
    for (auto genere : {genereQuestionNiveau1, genereQuestionNiveau2, genereQuestionNiveau3}) {
        Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
        std::vector<Text> suiteA, suiteB, suiteC;
        for (int i = 0; i < 20; ++i) {
            suiteA.push_back(genere(5, a).enonce);
            suiteB.push_back(genere(5, b).enonce);
            suiteC.push_back(genere(5, c).enonce);
        }
        EXPECT_EQ(suiteA, suiteB);
        EXPECT_NE(suiteA, suiteC);
    }
}

} // namespace
