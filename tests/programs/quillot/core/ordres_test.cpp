// How the score shapes the questions: coefficients, signs and written orders, read back from
// the question texts over many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>

#include "programs/quillot/generateurs.h"
#include "tests/support/lecture_algebre.h"

namespace {
using namespace quillot;

constexpr int tirages = 1200;

Random source(std::uint64_t graine) {
    return Random(graine, [] { return 43200.0; });
}

// A term as written: a letter term with its coefficient (1 when unwritten) or a constant.
struct Terme {
    bool lettre = false;
    int nombre = 1;
};

Terme litTerme(const std::string& t, const std::string& L) {
    static const std::regex re("(?:([0-9]+) ?)?([a-z])?");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(t, m, re)) << t;
    Terme r;
    r.lettre = m[2].matched;
    if (r.lettre) {
        EXPECT_EQ(m[2].str(), L);
    }
    if (m[1].matched) r.nombre = std::stoi(m[1]);
    if (r.lettre && m[1].matched) {
        EXPECT_GT(r.nombre, 1) << "coefficient 1 written in " << t;
    }
    return r;
}

// A bracket "t1 s t2": the letter term first or not, its coefficient, the constant, the sign.
struct Parenthese {
    bool lettreDabord;
    int coefficient;
    int constante;
    bool moins;
};

Parenthese litParenthese(const std::string& t1, const std::string& s, const std::string& t2,
                         const std::string& L) {
    const Terme a = litTerme(t1, L), b = litTerme(t2, L);
    EXPECT_NE(a.lettre, b.lettre) << t1 << s << t2;
    const Terme& lettre = a.lettre ? a : b;
    const Terme& constante = a.lettre ? b : a;
    return {a.lettre, lettre.nombre, constante.nombre, s == "-"};
}

bool entre(double x, double bas, double haut) {
    return x >= bas && x <= haut;
}

// What a score allows: extra coefficients (0: none; else their highest value), "-" inside the
// brackets, the other written orders.
struct Regle {
    int scoreMin, scoreMax;
    bool coefficients;
    bool signes;
    bool ordres;
};

TEST(QuillotOrdres, ProduitDeBinomes) {
    const Regle regles[] = {
        {0, 1, false, false, false},
        {2, 2, true, false, false},
        {3, 3, true, true, false},
        {4, 10, true, true, true},
    };
    const std::regex re(R"( \( (.+) ([+-]) ([^)]+)\) \( (.+) ([+-]) (.+) \) =)");
    for (const Regle& r : regles) {
        for (int score = r.scoreMin; score <= r.scoreMax; ++score) {
            SCOPED_TRACE(score);
            std::array<int, 4> modes{};
            int coefficients = 0, moins = 0;
            for (int g = 0; g < tirages; ++g) {
                Random rnd = source(g * 31 + score);
                const QuestionAlgebre q = genereProduitBinomes(score, rnd);
                const std::string e = u8(q.enonce), L = u8(q.lettre);
                std::smatch m;
                ASSERT_TRUE(std::regex_match(e, m, re)) << e;
                const Parenthese p1 = litParenthese(m[1], m[2], m[3], L);
                const Parenthese p2 = litParenthese(m[4], m[5], m[6], L);
                for (const Parenthese& p : {p1, p2}) {
                    EXPECT_TRUE(entre(p.constante, 1, 9)) << e;
                    EXPECT_TRUE(entre(p.coefficient, 1, 9)) << e;
                    coefficients += p.coefficient > 1;
                }
                moins += p1.moins;
                ++modes[(p1.lettreDabord ? 0 : 1) + (p2.lettreDabord ? 0 : 2)];
            }
            EXPECT_EQ(coefficients > 0, r.coefficients);
            if (r.signes)
                EXPECT_TRUE(entre(moins, tirages * 0.44, tirages * 0.56)) << moins;
            else
                EXPECT_EQ(moins, 0);
            if (r.ordres) {
                for (int n : modes)
                    EXPECT_TRUE(entre(n, tirages * 0.2, tirages * 0.3)) << n;
            } else {
                EXPECT_EQ(modes[0], tirages);
            }
        }
    }
}

// k ( ... ) and k L ( ... ): the score brings the letter's coefficient, the factor's
// coefficient (k L only) and the choice of order.
TEST(QuillotOrdres, DeveloppementsSimples) {
    struct Cas {
        const char* nom;
        QuestionAlgebre (*genere)(int, Random&);
        int score;
        int facteurMin, facteurMax; // the number of the factor, 1 when unwritten
        bool coefficients;
        bool lettreToujoursDabord;
    } const cas[] = {
        {"k(aL+b)", genereDeveloppementNombre, 0, 2, 9, false, false},
        {"k(aL+b)", genereDeveloppementNombre, 1, 2, 9, false, true},
        {"k(aL+b)", genereDeveloppementNombre, 2, 2, 9, true, false},
        {"k(aL+b)", genereDeveloppementNombre, 9, 2, 9, true, false},
        {"kL(aL+b)", genereDeveloppementMonome, 0, 1, 1, false, false},
        {"kL(aL+b)", genereDeveloppementMonome, 1, 1, 1, false, true},
        {"kL(aL+b)", genereDeveloppementMonome, 2, 1, 1, true, false},
        {"kL(aL+b)", genereDeveloppementMonome, 3, 1, 9, true, false},
        {"kL(aL+b)", genereDeveloppementMonome, 9, 1, 9, true, false},
    };
    const std::regex re(R"((?: ([0-9]+))?( [a-z])? \( (.+) ([+-]) (.+) \) =)");
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " score " + std::to_string(c.score));
        int lettreDabord = 0, moins = 0, coefficients = 0;
        std::array<int, 10> facteurs{};
        for (int g = 0; g < tirages; ++g) {
            Random rnd = source(g * 17 + c.score);
            const QuestionAlgebre q = c.genere(c.score, rnd);
            const std::string e = u8(q.enonce);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(e, m, re)) << e;
            const int k = m[1].matched ? std::stoi(m[1]) : 1;
            ASSERT_TRUE(entre(k, c.facteurMin, c.facteurMax)) << e;
            ++facteurs[k];
            EXPECT_EQ(m[2].matched, c.genere == genereDeveloppementMonome) << e;
            const Parenthese p = litParenthese(m[3], m[4], m[5], u8(q.lettre));
            EXPECT_TRUE(entre(p.constante, 1, 9)) << e;
            EXPECT_TRUE(entre(p.coefficient, 1, 9)) << e;
            coefficients += p.coefficient > 1;
            lettreDabord += p.lettreDabord;
            moins += p.moins;
        }
        EXPECT_EQ(coefficients > 0, c.coefficients);
        for (int k = c.facteurMin; k <= c.facteurMax; ++k)
            EXPECT_GT(facteurs[k], 0) << k;
        EXPECT_TRUE(entre(moins, tirages * 0.44, tirages * 0.56)) << moins;
        if (c.lettreToujoursDabord)
            EXPECT_EQ(lettreDabord, tirages);
        else
            EXPECT_TRUE(entre(lettreDabord, tirages * 0.44, tirages * 0.56)) << lettreDabord;
    }
}

// The two parts of a sum question, split at the operator between them.
struct Parties {
    std::string premiere, operateur, seconde;
};

Parties litParties(const std::string& e) {
    // The second part is the last bracket with its factor, or a lone letter term.
    static const std::regex re(R"((.*) ([+-])((?: [0-9]+)?(?: [a-z])? \(.*\)|(?: [0-9]+)? [a-z]))");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(e, m, re)) << e;
    return {m[1], m[2], m[3]};
}

TEST(QuillotOrdres, SommesAReduire) {
    struct Cas {
        const char* nom;
        QuestionAlgebre (*genere)(int, Random&);
        int score;
        double moinsMin, moinsMax; // the share of " -" between the parts
    } const cas[] = {
        {"expand and reduce", genereDeveloppeReduit, 0, 0.0, 0.2},
        {"expand and reduce", genereDeveloppeReduit, 6, 0.0, 0.2},
        {"expand and reduce", genereDeveloppeReduit, 7, 0.75, 0.9},
        {"with squares", genereDeveloppeReduitCarres, 0, 0.0, 0.2},
        {"with squares", genereDeveloppeReduitCarres, 6, 0.0, 0.2},
        {"with squares", genereDeveloppeReduitCarres, 9, 0.75, 0.9},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " score " + std::to_string(c.score));
        const bool carres = c.genere == genereDeveloppeReduitCarres;
        int moins = 0, premiereSimple = 0;
        for (int g = 0; g < tirages; ++g) {
            Random rnd = source(g * 13 + c.score);
            const QuestionAlgebre q = c.genere(c.score, rnd);
            const std::string e = u8(q.enonce), L = u8(q.lettre);
            const Parties p = litParties(e);
            moins += p.operateur == "-";
            premiereSimple += p.premiere.find('(') == std::string::npos;
            // A second part with no factor in front of its bracket, or no bracket, is
            // subtracted whatever the score.
            const bool sansFacteur = p.seconde.rfind(" (", 0) == 0;
            const bool sansParenthese = p.seconde.find('(') == std::string::npos;
            if (sansFacteur || sansParenthese) {
                EXPECT_EQ(p.operateur, "-") << e;
            }
            // Only the squares' questions put the letter in front of a bracket.
            EXPECT_EQ(e.find(" " + L + " (") != std::string::npos, carres) << e;
            for (const std::string& t : {p.premiere, p.seconde}) {
                static const std::regex nombre("[0-9]+");
                for (auto i = std::sregex_iterator(t.begin(), t.end(), nombre);
                     i != std::sregex_iterator(); ++i)
                    EXPECT_TRUE(entre(std::stoi(i->str()), 1, 9)) << e;
            }
        }
        EXPECT_TRUE(entre(moins, tirages * c.moinsMin, tirages * c.moinsMax)) << moins;
        // The squares' first part is plain one time in five.
        if (carres)
            EXPECT_TRUE(entre(premiereSimple, tirages * 0.16, tirages * 0.24));
        else
            EXPECT_GT(premiereSimple, 0);
    }
}

} // namespace
