// Worked questions built from known draws, with their exact texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "programs/tuvasil/generateurs.h"

namespace {
using namespace tuvasil;

// Draws given in the order the generator makes them; running out fails the test.
struct Suite {
    explicit Suite(std::initializer_list<double> r) : etat(std::make_shared<Etat>(Etat{r, 0})) {}
    TirageAleatoire tirage() const {
        return [e = etat] {
            if (e->lus >= e->r.size()) {
                ADD_FAILURE() << "more draws than scripted";
                return 0.0;
            }
            return e->r[e->lus++];
        };
    }
    size_t restants() const { return etat->r.size() - etat->lus; }

    struct Etat {
        std::vector<double> r;
        size_t lus;
    };
    std::shared_ptr<Etat> etat;
};

// The draw r for which Int(r x n + base) is v.
double entier(int v, int base, int n) {
    return (v - base + 0.5) / n;
}

double lettre(char32_t l) {
    return (static_cast<double>(lettresAlgebre.find(l)) + 0.5) / lettresAlgebre.size();
}

// Below every threshold of the generators (0.4, 0.5, 0.6), and above them.
constexpr double oui = 0.1;
constexpr double non = 0.9;

// A coefficient from 1 to 9, and one from 2 to 9.
double un9(int v) {
    return entier(v, 1, 9);
}
double deux9(int v) {
    return entier(v, 2, 8);
}

struct Exemple {
    const char* nom;
    int score;
    std::initializer_list<double> tirages;
    const char* enonce;
    std::vector<std::pair<int, const char*>> morceaux; // index, exact text
    std::vector<int> valeurs;                          // from index 0
    int nbTermesAttendus;
    const char* texteMessage = nullptr; // products only
};

void verifie(const Exemple& e, const Suite& s, const QuestionAlgebre& q) {
    SCOPED_TRACE(e.nom);
    EXPECT_EQ(s.restants(), 0u) << "draws left over";
    EXPECT_EQ(toUtf8(q.enonce), e.enonce);
    for (const auto& [i, texte] : e.morceaux)
        EXPECT_EQ(toUtf8(q.morceaux[i]), texte) << "morceaux " << i;
    for (size_t i = 0; i < e.valeurs.size(); ++i)
        EXPECT_EQ(q.valeurs[i], e.valeurs[i]) << "valeurs " << i;
    EXPECT_EQ(q.nbTermesAttendus, e.nbTermesAttendus);
}

TEST(TuvasilExemples, Parentheses) {
    // letter, a, b, c, d, s1 (oui: -), between (oui: + from 3 points), s3, mode
    const Exemple exemples[] = {
        {"worked example",
         0,
         {lettre(U'a'), un9(3), un9(5), un9(2), un9(4), non, non, oui, entier(1, 1, 4)},
         " ( 3 a + 5) - ( 2 a - 4 ) =",
         {{1, " 3 a"},
          {2, " +"},
          {3, " 5"},
          {4, " -"},
          {5, " 2 a"},
          {6, " -"},
          {7, " 4"},
          {8, " +"},
          {9, " 3 a + 5 - 2 a + 4"},
          {10, " a + 9"}},
         {9, 10, 11, 3, 19, 11},
         2},
        {"below 3 points the brackets are subtracted",
         2,
         {lettre(U'k'), un9(3), un9(5), un9(2), un9(4), non, oui, non, entier(1, 1, 4)},
         " ( 3 k + 5) - ( 2 k + 4 ) =",
         {{8, " -"}, {9, " 3 k + 5 - 2 k - 4"}, {10, " k + 1"}},
         {1, 2, 3},
         2},
        {"constant first in the first bracket",
         3,
         {lettre(U'a'), un9(3), un9(5), un9(2), un9(4), oui, oui, non, entier(2, 1, 4)},
         " ( 5 - 3 a) + ( 2 a + 4 ) =",
         {{8, " +"}, {9, " 5 - 3 a + 2 a + 4"}, {10, " - a + 9"}},
         {9, 8, 7, -1, -1, -9},
         2},
        {"constant first in both",
         5,
         {lettre(U'z'), un9(1), un9(7), un9(6), un9(9), non, non, oui, entier(4, 1, 4)},
         " ( 7 + z) - ( 9 - 6 z ) =",
         {{9, " 7 + z - 9 + 6 z"}, {10, " 7 z - 2"}},
         {-2, 5, 12},
         2},
        {"letters cancel",
         0,
         {lettre(U'a'), un9(3), un9(5), un9(3), un9(4), non, non, oui, entier(1, 1, 4)},
         " ( 3 a + 5) - ( 3 a - 4 ) =",
         {{10, " 9"}},
         {9, 9, 9},
         1},
        {"a negative constant alone",
         0,
         {lettre(U'a'), un9(3), un9(4), un9(3), un9(9), non, non, non, entier(1, 1, 4)},
         " ( 3 a + 4) - ( 3 a + 9 ) =",
         {{10, " - 5"}},
         {-5, -5, -5},
         1},
        {"everything cancels",
         0,
         {lettre(U'a'), un9(3), un9(4), un9(3), un9(4), non, non, non, entier(1, 1, 4)},
         " ( 3 a + 4) - ( 3 a + 4 ) =",
         {{10, " 0"}},
         {0, 0, 0},
         1},
    };
    for (const Exemple& e : exemples) {
        const Suite s(e.tirages);
        verifie(e, s, construitParentheses(e.score, s.tirage()));
    }
}

TEST(TuvasilExemples, TermesSemblables) {
    const Exemple exemples[] = {
        {"score 0",
         0,
         {lettre(U'a'), deux9(3), entier(5, 3, 7)},
         " 3 a + 5 a",
         {{7, " 3 + 5 =  8"}, {8, ""}, {9, " 8 a"}},
         {0, 8, 16},
         1},
        {"score 1: the hidden 1 written out",
         1,
         {lettre(U'b'), deux9(3)},
         " 3 b + b",
         {{7, " 3 + 1 =  4"}, {8, " 3 b + 1 b"}, {9, " 4 b"}},
         {0, 4, 8},
         1},
        {"score 2 with a coefficient 1",
         2,
         {lettre(U'a'), entier(7, 3, 7), entier(1, 1, 6)},
         " 7 a - a",
         {{7, " 7 - 1 =  6"}, {8, " 7 a - 1 a"}, {9, " 6 a"}},
         {0, 6, 12},
         1},
        {"score 2 giving the letter alone",
         2,
         {lettre(U'a'), entier(3, 3, 7), entier(2, 1, 2)},
         " 3 a - 2 a",
         {{7, " 3 - 2 =  1"}, {8, ""}, {9, " a"}},
         {0, 1, 2},
         1},
        {"score 3",
         3,
         {lettre(U'a'), deux9(7), entier(3, 1, 6)},
         " 3 a - 7 a",
         {{7, " 3 - 7 = -4"}, {8, ""}, {9, " - 4 a"}},
         {0, -4, -8},
         1},
        {"score 3 with a coefficient 1",
         3,
         {lettre(U'a'), deux9(7), entier(1, 1, 6)},
         " a - 7 a",
         {{7, " 1 - 7 = -6"}, {8, " 1 a - 7 a"}, {9, " - 6 a"}},
         {0, -6, -12},
         1},
        {"score 4: the second sign draw counts",
         4,
         {lettre(U'a'), un9(3), oui, un9(5), non},
         " - 3 a + 5 a",
         {{7, " - 3 + 5 =  2"}, {8, ""}, {9, " 2 a"}},
         {0, 2, 4},
         1},
        {"score 5: the coefficients cancel",
         5,
         {lettre(U'a'), un9(4), non, un9(4), non},
         " - 4 a + 4 a",
         {{7, " - 4 + 4 =  0"}, {9, " 0"}},
         {0, 0, 0},
         1},
        {"worked example",
         6,
         {lettre(U'a'), un9(3), oui, un9(5), non, un9(4), non, un9(2), oui, entier(3, 1, 4),
          entier(1, 1, 3), entier(2, 1, 2), entier(1, 1, 1)},
         " 4 - 3 a + 5 a - 2",
         {{7, ""}, {8, " - 3 a + 5 a + 4 - 2"}, {9, " 2 a + 2"}},
         {2, 4, 6},
         2},
        // j = i at every turn of the shuffle: the terms come out in reverse order.
        {"six terms whose letters cancel",
         9,
         {lettre(U'a'), un9(1), non, un9(2), non, un9(3), oui, un9(9), oui, un9(1), non, un9(1),
          non, entier(6, 1, 6), entier(5, 1, 5), entier(4, 1, 4), entier(3, 1, 3), entier(2, 1, 2),
          entier(1, 1, 1)},
         " 1 + 1 - 9 - 3 a + 2 a + a",
         {{8, " a + 2 a - 3 a - 9 + 1 + 1"}, {9, " - 7"}},
         {-7, -7, -7},
         1},
    };
    for (const Exemple& e : exemples) {
        const Suite s(e.tirages);
        verifie(e, s, construitTermesSemblables(e.score, s.tirage()));
    }
}

TEST(TuvasilExemples, Produits) {
#define B25 "                         " // the 25 blanks before a product reminder
    const char* droitEssai = "                  tu as le droit à un autre essai ";
    const double type6 = entier(6, 6, 4), type8 = entier(8, 6, 4);
    const Exemple exemples[] = {
        {"kind 0",
         0,
         {lettre(U'a'), deux9(3)},
         " a x 3",
         {{10, ""}, {11, " 3 a"}},
         {0, 3, 6},
         1,
         "                  supprime le signe multiplié "},
        {"kind 1",
         1,
         {lettre(U'a')},
         " a x 1",
         {{11, " a"}},
         {0, 1, 2},
         1,
         "                  multiplier par 1 ne change rien "},
        {"kind 2",
         2,
         {lettre(U'a')},
         " a x 0",
         {{11, " 0"}},
         {0, 0, 0},
         1,
         "  quand on multiplie par zéro, le résultat est nul "},
        {"kind 3",
         3,
         {lettre(U'a'), deux9(3)},
         " a x ( - 3 )",
         {{11, " - 3 a"}},
         {0, -3, -6},
         1,
         droitEssai},
        {"kind 4",
         4,
         {lettre(U'a'), deux9(3), deux9(5)},
         " 3 x ( 5 a )",
         {{10, " 3 x 5 x a"}, {11, " 15 a"}},
         {0, 15, 30},
         1,
         B25 " 3 x 5 = 15"},
        {"kind 5, negative product",
         5,
         {lettre(U'a'), deux9(3), deux9(5), oui, non},
         " - 3 x ( 5 a )",
         {{10, " - 3 x 5 x a"}, {11, " - 15 a"}},
         {0, -15, -30},
         1,
         B25 " - 3 x  5 =-15"},
        {"kind 5, two negative factors",
         5,
         {lettre(U'a'), deux9(3), deux9(5), oui, oui},
         " - 3 x ( - 5 a )",
         {{10, " + 3 x 5 x a"}, {11, " 15 a"}},
         {0, 15, 30},
         1,
         B25 " - 3 x  - 5 = 15"},
        {"kind 5, a positive first factor makes the second negative",
         5,
         {lettre(U'a'), deux9(3), deux9(5), non, non},
         " 3 x ( - 5 a )",
         {{10, " - 3 x 5 x a"}, {11, " - 15 a"}},
         {0, -15, -30},
         1,
         B25 " 3 x  - 5 =-15"},
        {"kind 6, the example",
         6,
         {lettre(U'a'), type6, deux9(3), deux9(5), oui, non, oui, un9(4), oui, non, oui, non,
          entier(1, 1, 3), entier(2, 2, 2)},
         " ( - 3 ) x 5 a - 4 + a x 0",
         {{10, " ( - 3 x 5 x a ) - 4 + 0"}, {11, " - 15 a - 4"}},
         {-4, -19, -34},
         2,
         droitEssai},
        {"kind 7, - ( - c ) first, letter term first, no zero term",
         9,
         {lettre(U'a'), entier(7, 6, 4), deux9(3), deux9(5), non, oui, non, un9(5), oui, oui, oui,
          non, entier(2, 1, 3), entier(3, 2, 2)},
         " - ( - 5 ) + ( - 5 a ) x 3",
         {{10, " - ( - 5 ) + ( - 5 x 3 x a )"}, {11, " 5 - 15 a"}},
         {5, -10, -25},
         2,
         droitEssai},
        {"kind 7, a zero term first keeps its minus",
         7,
         {lettre(U'a'), entier(7, 6, 4), deux9(2), deux9(2), non, non, oui, un9(1), non, oui, oui,
          entier(3, 1, 3), entier(3, 2, 2)},
         " - a x 0 + 2 x 2 a + 1",
         {{10, " - 0 + ( 2 x 2 x a ) + 1"}, {11, " 4 a + 1"}},
         {1, 5, 9},
         2,
         droitEssai},
        {"kind 8, the example",
         6,
         {lettre(U'a'), type8, oui, entier(2, 1, 4), non, entier(3, 1, 3), non, entier(1, 1, 3),
          entier(2, 2, 2)},
         " - 1 a + a x 1",
         {{10, " - a + a"}, {11, " 0"}},
         {0, 0, 0},
         1,
         droitEssai},
        {"kind 9 with a zero term from 8 points",
         8,
         {lettre(U'n'), entier(9, 6, 4), oui, entier(4, 1, 4), oui, entier(1, 1, 4), oui, oui,
          entier(3, 1, 3), entier(2, 2, 2)},
         " - n x 0 - n + n x ( - 1 )",
         {{10, " - 0 - n - n"}, {11, " - 2 n"}},
         {0, -2, -4},
         1,
         droitEssai},
    };
    for (const Exemple& e : exemples) {
        const Suite s(e.tirages);
        const QuestionProduits p = construitProduits(e.score, s.tirage());
        verifie(e, s, p.question);
        EXPECT_EQ(toUtf8(p.texteMessage), e.texteMessage) << e.nom;
    }
#undef B25
}

TEST(TuvasilExemples, Carres) {
    const Exemple exemples[] = {
        {"score 0",
         0,
         {lettre(U'a')},
         " a x a",
         {{7, " a x a = a ²"}, {8, ""}, {9, " a ²"}},
         {0, 1, 4},
         1},
        {"score 1, square first",
         1,
         {lettre(U'a'), non},
         " a x a + a",
         {{9, " a ² + a"}},
         {0, 2, 6},
         2},
        {"score 2, square second",
         2,
         {lettre(U't'), oui},
         " t - t x t",
         {{7, " t x t = t ²"}, {9, " t - t ²"}},
         {0, 0, -2},
         2},
        {"score 3",
         3,
         {lettre(U'a'), deux9(3), deux9(5)},
         " 3 a x 5 a",
         {{8, " 3 x 5 x a x a"}, {9, " 15 a ²"}},
         {0, 15, 60},
         1},
        {"score 4, one negative factor",
         4,
         {lettre(U'a'), deux9(3), deux9(5), oui, non},
         " ( - 3 a ) x ( 5 a )",
         {{8, " - 3 x 5 x a x a"}, {9, " - 15 a ²"}},
         {0, -15, -60},
         1},
        {"score 4, both positive",
         4,
         {lettre(U'a'), deux9(3), deux9(5), non, non},
         " ( 3 a ) x ( 5 a )",
         {{8, " 3 x 5 x a x a"}, {9, " 15 a ²"}},
         {0, 15, 60},
         1},
        {"score 5",
         5,
         {lettre(U'a'), deux9(3)},
         " ( 3 a ) ²",
         {{7, " ( 3 a ) ² =  ( 3 a ) x ( 3 a )"}, {8, " ( 3 a ) x ( 3 a )"}, {9, " 9 a ²"}},
         {0, 9, 36},
         1},
        {"the worked example",
         6,
         {lettre(U'a'), un9(4), oui, deux9(5), oui, deux9(2), non, non, oui, deux9(3),
          entier(2, 1, 3), entier(2, 2, 2), oui, non},
         " 5 a x 2 - 4 + a x 3 a",
         {{7, " a x 3 a =  3 a ²"}, {8, ""}, {9, " 10 a - 4 + 3 a ²"}},
         {-4, 9, 28},
         3},
        {"bare terms, constant last",
         11,
         {lettre(U'a'), un9(7), non, non, non, non, entier(3, 1, 3), entier(2, 2, 2), non, oui},
         " a x a + a - 7",
         {{7, " a x a =  a ²"}, {9, " a ² + a - 7"}},
         {-7, -5, -1},
         3},
    };
    for (const Exemple& e : exemples) {
        const Suite s(e.tirages);
        verifie(e, s, construitCarres(e.score, s.tirage()));
    }
}

} // namespace
