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
#include "programs/orlume/generateurs.h"

namespace {
using namespace orlume;

long long valeur(const std::string& texte, const std::string& lettre = "", long long v = 0) {
    return evaluate(fromUtf8(texte), EvalOptions{fromUtf8(lettre), v}).value;
}

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
}

Operandes operandes(const std::string& n, const std::string& m, const std::string& s) {
    Operandes o;
    for (size_t i = 0; i < 3; ++i) {
        if (i < n.size()) o.nombres[i + 1] = Text(1, n[i]);
        if (i < m.size()) o.multiplicateurs[i + 1] = Text(1, m[i]);
        if (i < s.size()) o.signes[i + 1] = Text(1, s[i]);
    }
    return o;
}

Text formule(int degre, int genre, const Operandes& o) {
    return degre == 1 ? formulePremierDegre(genre, o, U"a") : formuleSecondDegre(genre, o, U"a");
}

struct Exemple {
    int degre, genre;
    std::string nombres, multiplicateurs, signes;
    long long valeur;
    std::string enonce;
    std::array<std::string, 5> etapes;
};

class ExempleFonction : public testing::TestWithParam<Exemple> {};

TEST_P(ExempleFonction, GivesThePrintedQuestionAndEveryExpectedLine) {
    const Exemple& e = GetParam();
    Operandes o = operandes(e.nombres, e.multiplicateurs, e.signes);
    QuestionFonction q = questionFonction(formule(e.degre, e.genre, o), U"F", U"a", e.valeur);
    EXPECT_EQ(toUtf8(q.ligne.enonce), e.enonce);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(toUtf8(q.ligne.etapes[k]), e.etapes[k - 1]) << "line " << k;
    EXPECT_EQ(q.ligne.valeurAttendue, valeur(e.etapes[4]));
    EXPECT_EQ(q.ligne.etapeCourante, 0);
    EXPECT_EQ(q.valeurLettre, e.valeur);
    EXPECT_EQ(toUtf8(q.ligne.lettre), "a");
    EXPECT_EQ(toUtf8(q.nomFonction), "F");
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, ExempleFonction,
    testing::Values(
        Exemple{1, 1, "2", "3", "+", 4, "3(2+a)", {"3x(2+4)", "3x6", "3x6", "18", "18"}},
        Exemple{
            1, 10, "2", "35", "-", 4, "3a-5a", {"3x4-5x4", "3x4-5x4", "3x4-5x4", "12-20", "-8"}},
        Exemple{1,
                10,
                "2",
                "35",
                "-",
                -4,
                "3a-5a",
                {"3x(-4)-5x(-4)", "3x(-4)-5x(-4)", "3x(-4)-5x(-4)", "-12+20", "8"}},
        // A negative value after a sign keeps its brackets, and merges only at the products.
        Exemple{1,
                6,
                "2",
                "3",
                "--",
                -4,
                "(2-a)-3a",
                {"(2-(-4))-3x(-4)", "6-3x(-4)", "6-3x(-4)", "6+12", "18"}},
        Exemple{1, 4, "27", "3", "+-", 0, "2-(a-7)", {"2-(0-7)", "2-(-7)", "2-(-7)", "2+7", "9"}},
        Exemple{1,
                16,
                "27",
                "35",
                "+-",
                4,
                "2+3(5a-7)",
                {"2+3x(5x4-7)", "2+3x13", "2+3x13", "2+39", "41"}},
        Exemple{2, 9, "2", "3", "+", 4, "3(2+a)²", {"3x(2+4)²", "3x6²", "3x36", "108", "108"}},
        Exemple{2, 9, "2", "3", "+", -4, "3(2+a)²", {"3x(2+(-4))²", "3x(-2)²", "3x4", "12", "12"}},
        // A squared bracket keeps its brackets until the powers step.
        Exemple{2, 2, "2", "3", "+", -4, "(a+2)²", {"((-4)+2)²", "(-2)²", "4", "4", "4"}},
        // The brackets step takes 4-2² as a whole.
        Exemple{2,
                11,
                "2",
                "3",
                "+--",
                4,
                "(a+2)²-(a-2²)",
                {"(4+2)²-(4-2²)", "6²-0", "36-0", "36+0", "36"}},
        Exemple{2,
                14,
                "2",
                "3",
                "+-+",
                -3,
                "(a+2)²-(a+2)²",
                {"((-3)+2)²-((-3)+2)²", "(-1)²-(-1)²", "1-1", "1-1", "0"}},
        Exemple{2,
                7,
                "27",
                "35",
                "+-",
                -2,
                "3a²+5a-2",
                {"3x(-2)²+5x(-2)-2", "3x(-2)²+5x(-2)-2", "3x4+5x(-2)-2", "12-10-2", "0"}},
        Exemple{2,
                20,
                "27",
                "35",
                "+-",
                1,
                "3a²+3(a-7)",
                {"3x1²+3x(1-7)", "3x1²+3x(-6)", "3x1+3x(-6)", "3-18", "-15"}}));

struct Libelle {
    long long valeur;
    std::string titre, aide;
};

class LibelleFonction : public testing::TestWithParam<Libelle> {};

TEST_P(LibelleFonction, WritesTheValueInTheTitleAndTheHint) {
    const Libelle& l = GetParam();
    QuestionFonction q = questionFonction(U"3x(2+a)", U"F", U"a", l.valeur);
    EXPECT_EQ(toUtf8(q.ligne.titre), l.titre);
    EXPECT_EQ(toUtf8(q.aide), l.aide);
}

INSTANTIATE_TEST_SUITE_P(
    Valeurs, LibelleFonction,
    testing::Values(Libelle{4, "  Calcule  F  pour  a = 4", "remplace  a  par  4"},
                    Libelle{-4, "  Calcule  F  pour  a = - 4", "remplace  a  par  (-4)"},
                    Libelle{0, "  Calcule  F  pour  a = 0", "remplace  a  par  0"}));

// The kinds, written as the formulas with their multiplication signs; a is the letter.
const std::vector<std::string> genresPremierDegre = {
    "",
    "M1x(N1S1a)",
    "M1x(aS1N1)",
    "N1S1M1xa",
    "N1-(aS2N2)",
    "M1xaS1N1",
    "(N1S1a)S2M1xa",
    "(N1S1a)x(N2S2a)",
    "(N1S1a)-(N2S2a)",
    "M1xax(N1S1a)",
    "M1xaS1M2xa",
    "(M1xaS1N1)S2(M2xaS3N2)",
    "(N1S1M1xa)S2(N2S3M2xa)",
    "(N1S1M1xa)S2M2xa",
    "(M1xaS1N1)x(M2xaS3N2)",
    "(N1S1M1xa)x(N2S3M2xa)",
    "N1S1M1x(M2xaS2N2)",
};

const std::vector<std::string> genresSecondDegre = {
    "",
    "(N1S1a)²",
    "(aS1N1)²",
    "N1S1a²",
    "M1xa²",
    "(M1xa)²",
    "N1S1M1xa²",
    "M1xa²S1M2xaS2N1",
    "M1x(N1S1a²)",
    "M1x(N1S1a)²",
    "(M1xa)²-M1xa²",
    "(aS1N1)²-(aS3N1²)",
    "(aS1N1)²-(aS3N2)²",
    "(N1S1a)²-N1S1a²",
    "(aS1N1)²S2(aS3N1)²",
    "(aS1N1)²S2M1xa²",
    "M1xa²S2(aS1N1)²",
    "M1xa²S2(aS1N1²)",
    "M1x(aS1N1)S2(aS3N2)²",
    "(aS1N1)²S2M1x(aS3N2)",
    "M1xa²S1M1x(aS2N2)",
};

using Pieces = std::map<std::string, std::string>;

bool estPiece(const std::string& motif, size_t i) {
    return std::string("NMS").find(motif[i]) != std::string::npos && i + 1 < motif.size() &&
           std::isdigit(static_cast<unsigned char>(motif[i + 1]));
}

// The kind's formula with its pieces put in and the letter replaced by `a`.
std::string assemble(const std::string& motif, const Pieces& pieces, const std::string& a) {
    std::string out;
    for (size_t i = 0; i < motif.size(); ++i) {
        if (estPiece(motif, i)) {
            out += pieces.at(motif.substr(i++, 2));
        } else {
            out += motif[i] == 'a' ? a : std::string(1, motif[i]);
        }
    }
    return out;
}

// Reads the pieces of a printed question (no "x", the letter written "@") as the kind's
// formula; a piece written twice must be the same text.
std::optional<Pieces> lit(const std::string& motif, const std::string& enonce) {
    struct Expression {
        std::regex re;
        std::vector<std::string> noms;
    };
    static std::map<std::string, Expression> compilees;
    auto it = compilees.find(motif);
    if (it == compilees.end()) {
        std::vector<std::string> noms;
        std::string re;
        for (size_t i = 0; i < motif.size(); ++i) {
            char c = motif[i];
            if (!estPiece(motif, i)) {
                if (c == 'x') continue;
                if (c == '(' || c == ')' || c == '+') re += '\\';
                re += c == 'a' ? '@' : c;
                continue;
            }
            std::string nom = motif.substr(i++, 2);
            auto deja = std::find(noms.begin(), noms.end(), nom);
            if (deja != noms.end()) {
                re += "\\" + std::to_string(deja - noms.begin() + 1);
                continue;
            }
            noms.push_back(nom);
            re += c == 'N' ? "([1-9])" : c == 'M' ? "([2-9])" : "([+-])";
        }
        it = compilees.emplace(motif, Expression{std::regex(re), noms}).first;
    }
    std::smatch m;
    if (!std::regex_match(enonce, m, it->second.re)) return std::nullopt;
    Pieces pieces;
    for (size_t k = 0; k < it->second.noms.size(); ++k)
        pieces[it->second.noms[k]] = m[k + 1];
    return pieces;
}

std::string texteValeur(long long v) {
    return v < 0 ? "(-" + std::to_string(-v) + ")" : std::to_string(v);
}

bool quatreChiffres(const std::string& texte) {
    return std::regex_search(texte, std::regex("[0-9]{4}"));
}

struct Cas {
    int degre, score;
};

std::pair<int, int> bande(const Cas& c) {
    if (c.degre == 1) return c.score >= 0 && c.score <= 3 ? std::pair{1, 5} : std::pair{6, 16};
    if (c.score >= 0 && c.score <= 4) return {1, 5};
    if (c.score >= 5 && c.score <= 7) return {6, 15};
    return {6, 20};
}

class GenerateurFonction : public testing::TestWithParam<Cas> {};

TEST_P(GenerateurFonction, DrawsTypableQuestionsOfTheScoreBand) {
    const Cas c = GetParam();
    const auto& genres = c.degre == 1 ? genresPremierDegre : genresSecondDegre;
    const auto [premier, dernier] = bande(c);
    const std::string majuscules = "ABCDEFGHJKMNPQRSTUVWYZ";
    const std::string minuscules = "abcdefghjkmnpqrstuvwyz";

    std::set<int> vus;
    std::map<int, long long> plusGrandeValeur; // by M1
    int negatives = 0, positives = 0;
    Random rnd = source(17 + c.score + 100 * c.degre);
    for (int tirage = 0; tirage < 2000; ++tirage) {
        QuestionFonction q = c.degre == 1 ? genereQuestionPremierDegre(c.score, rnd)
                                          : genereQuestionSecondDegre(c.score, rnd);
        const std::string enonce = toUtf8(q.ligne.enonce);
        const std::string f = toUtf8(q.nomFonction), a = toUtf8(q.ligne.lettre);
        const long long v = q.valeurLettre;
        std::string imprime = enonce;
        std::replace(imprime.begin(), imprime.end(), a[0], '@');
        SCOPED_TRACE(f + "(" + a + ") = " + enonce + " for " + std::to_string(v));

        ASSERT_EQ(f.size(), 1u);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_NE(majuscules.find(f), std::string::npos);
        ASSERT_NE(minuscules.find(a), std::string::npos);
        EXPECT_NE(majuscules.find(f), minuscules.find(a));

        EXPECT_LE(std::abs(v), 9);
        if (c.score <= 3) {
            EXPECT_GE(v, 0);
        }
        (v < 0 ? negatives : positives)++;

        // The kind is read back from the printed question; its formula with the value in
        // place of the letter must be the substitution line.
        bool reconnue = false;
        for (int g = premier; g <= dernier; ++g) {
            auto pieces = lit(genres[g], imprime);
            if (!pieces ||
                assemble(genres[g], *pieces, texteValeur(v)) != toUtf8(q.ligne.etapes[1]))
                continue;
            reconnue = true;
            vus.insert(g);
            EXPECT_EQ(valeur(assemble(genres[g], *pieces, a), a, v), q.ligne.valeurAttendue);
            if (pieces->count("M1")) {
                const int m1 = std::stoi(pieces->at("M1"));
                EXPECT_LE(m1 * std::abs(v), 30);
                plusGrandeValeur[m1] = std::max(plusGrandeValeur[m1], std::abs(v));
            }
        }
        EXPECT_TRUE(reconnue) << "no kind " << premier << " to " << dernier << " gives "
                              << toUtf8(q.ligne.etapes[1]);

        EXPECT_EQ(q.ligne.etapeCourante, 0);
        EXPECT_GT(q.ligne.valeurAttendue, -1000);
        EXPECT_LT(q.ligne.valeurAttendue, 1000);
        EXPECT_FALSE(quatreChiffres(enonce));
        for (int k = 1; k <= 5; ++k) {
            const std::string ligne = toUtf8(q.ligne.etapes[k]);
            EXPECT_EQ(valeur(ligne), q.ligne.valeurAttendue) << "line " << k << ": " << ligne;
            EXPECT_FALSE(quatreChiffres(ligne)) << "line " << k << ": " << ligne;
        }
        EXPECT_EQ(toUtf8(q.ligne.etapes[5]), std::to_string(q.ligne.valeurAttendue));
    }

    for (int g = premier; g <= dernier; ++g)
        EXPECT_TRUE(vus.count(g)) << "kind " << g << " never drawn";
    EXPECT_GT(positives, 0);
    if (c.score > 3) {
        EXPECT_GT(negatives, 0);
    }
    // M1 x v stays within 30: 9 allows 3 at most, 2 allows every value.
    EXPECT_EQ(plusGrandeValeur[9], 3);
    EXPECT_EQ(plusGrandeValeur[2], 9);
}

INSTANTIATE_TEST_SUITE_P(Scores, GenerateurFonction,
                         testing::Values(Cas{1, 0}, Cas{1, 3}, Cas{1, 4}, Cas{1, 9}, Cas{2, 0},
                                         Cas{2, 4}, Cas{2, 5}, Cas{2, 7}, Cas{2, 8}, Cas{2, 10}),
                         [](const auto& info) {
                             return "Degre" + std::to_string(info.param.degre) + "Score" +
                                    std::to_string(info.param.score);
                         });

// Formulas that the generator must draw again: their value or a line cannot be typed.
struct Rejet {
    int degre, genre;
    std::string nombres, multiplicateurs, signes;
    long long valeur;
    bool rejete;
};

class RejetFonction : public testing::TestWithParam<Rejet> {};

TEST_P(RejetFonction, ValuesOfFourDigitsAreDrawnAgain) {
    const Rejet& r = GetParam();
    Operandes o = operandes(r.nombres, r.multiplicateurs, r.signes);
    QuestionFonction q = questionFonction(formule(r.degre, r.genre, o), U"F", U"a", r.valeur);
    EXPECT_EQ(tropDeChiffres(q.ligne), r.rejete) << toUtf8(q.ligne.etapes[5]);
}

INSTANTIATE_TEST_SUITE_P(Limites, RejetFonction,
                         testing::Values(Rejet{2, 9, "9", "9", "+", 3, true},  // 9x(9+3)² = 1296
                                         Rejet{2, 9, "9", "3", "+", 9, false}, // 3x(9+9)² = 972
                                         Rejet{1, 15, "99", "39", "-++", -9,
                                               true}, // 36x(-72) = -2592
                                         Rejet{1, 14, "27", "35", "+++", 4, false}));

TEST(GenerateurFonctionSource, ReseedsFromTheClockOnEveryCall) {
    for (auto genere : {genereQuestionPremierDegre, genereQuestionSecondDegre}) {
        Random a = source(3, 100.0), b = source(3, 100.0), c = source(3, 200.0);
        std::vector<Text> suiteA, suiteB, suiteC;
        for (int i = 0; i < 20; ++i) {
            suiteA.push_back(genere(9, a).ligne.etapes[1]);
            suiteB.push_back(genere(9, b).ligne.etapes[1]);
            suiteC.push_back(genere(9, c).ligne.etapes[1]);
        }
        EXPECT_EQ(suiteA, suiteB);
        EXPECT_NE(suiteA, suiteC);
    }
}

} // namespace
