// Worked questions built from known draws, with their exact texts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "programs/quillot/generateurs.h"
#include "tests/support/lecture_algebre.h"

namespace {
using namespace quillot;

Partie partie(int k, bool facteurLettre, int p, int q, bool lettreDabord, bool moins,
              bool parentheses) {
    Partie pa;
    pa.k = k;
    pa.facteurLettre = facteurLettre;
    pa.p = p;
    pa.q = q;
    pa.lettreDabord = lettreDabord;
    pa.moins = moins;
    pa.parentheses = parentheses;
    return pa;
}

QuestionAlgebre somme(const Partie& un, bool soustraction, const Partie& deux) {
    return construitSomme({U"a", un, soustraction, deux});
}

QuestionAlgebre produit(Text lettre, int a, int b, int c, int d, bool moins1, bool moins2,
                        int mode) {
    return construitProduitBinomes({std::move(lettre), a, b, c, d, moins1, moins2, mode});
}

QuestionAlgebre facteur(bool monome, int k, int a, int b, bool moins, bool lettreDabord) {
    const TirageFacteur t{U"a", k, a, b, moins, lettreDabord};
    return monome ? construitDeveloppementMonome(t) : construitDeveloppementNombre(t);
}

struct Exemple {
    const char* nom;
    QuestionAlgebre question;
    const char* enonce;
    std::vector<std::pair<int, const char*>> morceaux; // index, exact text
    std::vector<int> valeurs;                          // from index 0
    int nbTermesAttendus;
};

TEST(QuillotExemples, TextesEtValeursExacts) {
    const Exemple exemples[] = {
        {"k(aL+b)",
         facteur(false, 2, 3, 4, false, true),
         " 2 ( 3 a + 4 ) =",
         {{1, " 2"}, {2, " 3 a"}, {3, " +"}, {4, " 4"}, {5, " 6 a"}, {6, " 8"}},
         {8, 14, 20, 4},
         2},
        {"k(b-L)",
         facteur(false, 7, 1, 3, true, false),
         " 7 ( 3 - a ) =",
         {{2, " 3"}, {3, " -"}, {4, " a"}, {5, " 21"}, {6, " 7 a"}},
         {21, 14, 7, 35},
         2},
        {"kL(aL+b)",
         facteur(true, 2, 3, 4, false, true),
         " 2 a ( 3 a + 4 ) =",
         {{1, " 2 a"}, {5, " 6 a ²"}, {6, " 8 a"}, {7, " 2 a x 3 a = 6 a ²"}},
         {0, 14, 40, 8},
         2},
        {"L(b-L)",
         facteur(true, 1, 1, 4, true, false),
         " a ( 4 - a ) =",
         {{1, " a"}, {5, " 4 a"}, {6, " a ²"}, {7, " a x a = a ²"}},
         {0, 3, 4, 12},
         2},
        {"(3a-4)(2a+5)",
         produit(U"a", 3, 4, 2, 5, true, false, 1),
         " ( 3 a - 4) ( 2 a + 5 ) =",
         {{7, " 6 a ²"},
          {8, " 15 a"},
          {9, " 8 a"},
          {10, " 20"},
          {11, " 6 a ² + 7 a - 20"},
          {12, " 3 a x 2 a = 6 a ²"}},
         {-20, -7, 18, -42, 50, 58, -30},
         3},
        {"(4-3a)(2a+5)",
         produit(U"a", 3, 4, 2, 5, true, false, 2),
         " ( 4 - 3 a) ( 2 a + 5 ) =",
         {{7, " 8 a"}, {8, " 20"}, {9, " 6 a ²"}, {10, " 15 a"}, {11, " - 6 a ² - 7 a + 20"}},
         {20, 7, -18, 42, -50, -58, 30},
         3},
        {"(k-2)(k+2)",
         produit(U"k", 1, 2, 1, 2, true, false, 1),
         " ( k - 2) ( k + 2 ) =",
         {{7, " k ²"}, {8, " 2 k"}, {9, " 2 k"}, {11, " k ² - 4"}, {12, " k x k = k ²"}},
         {-4, -3, 0, -8, 8, 8, -8},
         2},
        {"(5+2k)(3-2k)",
         produit(U"k", 2, 5, 2, 3, false, true, 4),
         " ( 5 + 2 k) ( 3 - 2 k ) =",
         {{7, " 15"}, {8, " 10 k"}, {9, " 6 k"}, {10, " 4 k ²"}, {11, " - 4 k ² - 4 k + 15"}},
         {15, 7, -9, -33, 31, -39, 23},
         3},
        {"3(2a-5)+4(3+2a)",
         somme(partie(3, false, 2, 5, true, true, true), false,
               partie(4, false, 2, 3, false, false, true)),
         " 3 ( 2 a - 5 ) + 4 ( 3 + 2 a )",
         {{1, " 6 a - 15 + 12 + 8 a"}, {2, " 14 a - 3"}},
         {-3, 11, 25, 1, -31, -7},
         2},
        {"3(a+2)-4a",
         somme(partie(3, false, 1, 2, true, false, true), true,
               partie(1, false, 4, 0, true, false, false)),
         " 3 ( a + 2 ) - 4 a",
         {{1, " 3 a + 6 - 4 a"}, {2, " - a + 6"}},
         {6, 5, 4, 4, 20, 20},
         2},
        {"1+2(3a-4)",
         somme(partie(1, false, 0, 1, true, false, false), false,
               partie(2, false, 3, 4, true, true, true)),
         " 1 + 2 ( 3 a - 4 )",
         {{1, " 1 + 6 a - 8"}, {2, " 6 a - 7"}},
         {-7, -1, 5, 21, -3, -19},
         2},
        {"8a+1-4(2a+2)",
         somme(partie(1, false, 8, 1, true, false, false), true,
               partie(4, false, 2, 2, true, false, true)),
         " 8 a + 1 - 4 ( 2 a + 2 )",
         {{1, " 8 a + 1 - 8 a - 8"}, {2, " - 7"}},
         {-7, -7, -7, 9, 41, 25},
         1},
        {"2a-2a",
         somme(partie(1, false, 2, 0, true, false, false), true,
               partie(1, false, 2, 0, true, false, false)),
         " 2 a - 2 a",
         {{1, " 2 a - 2 a"}, {2, " 0"}},
         {0, 0, 0, 0, 8, 8},
         1},
        {"3a(2a-5)+4(3+2a)",
         somme(partie(3, true, 2, 5, true, true, true), false,
               partie(4, false, 2, 3, false, false, true)),
         " 3 a ( 2 a - 5 ) + 4 ( 3 + 2 a )",
         {{1, " 6 a ² - 15 a + 12 + 8 a"}, {2, " 6 a ² - 7 a + 12"}},
         {12, 11, 22, -2, -34, -10},
         3},
        {"a(3a+2)-(5a-4)",
         somme(partie(1, true, 3, 2, true, false, true), true,
               partie(1, false, 5, 4, true, true, true)),
         " a ( 3 a + 2 ) - ( 5 a - 4 )",
         {{1, " 3 a ² + 2 a - 5 a + 4"}, {2, " 3 a ² - 3 a + 4"}},
         {4, 4, 10, 2, 22, 30},
         3},
        {"squares cancel",
         somme(partie(2, true, 1, 1, true, false, true), true,
               partie(2, true, 1, 3, false, false, true)),
         " 2 a ( a + 1 ) - 2 a ( 3 + a )",
         {{1, " 2 a ² + 2 a - 6 a - 2 a ²"}, {2, " - 4 a"}},
         {0, -4, -8, 16, 32, 8},
         1},
        {"a(2a+1)+a(7+a)",
         somme(partie(1, true, 2, 1, true, false, true), false,
               partie(1, true, 1, 7, false, false, true)),
         " a ( 2 a + 1 ) + a ( 7 + a )",
         {{1, " 2 a ² + a + 7 a + a ²"}, {2, " 3 a ² + 8 a"}},
         {0, 11, 28, 0, -8, 20},
         2},
    };
    for (const Exemple& e : exemples) {
        SCOPED_TRACE(e.nom);
        const QuestionAlgebre& q = e.question;
        EXPECT_EQ(u8(q.enonce), e.enonce);
        for (const auto& [i, texte] : e.morceaux)
            EXPECT_EQ(u8(q.morceaux[i]), texte) << "morceaux " << i;
        for (size_t i = 0; i < e.valeurs.size(); ++i)
            EXPECT_EQ(q.valeurs[i], e.valeurs[i]) << "valeurs " << i;
        EXPECT_EQ(q.nbTermesAttendus, e.nbTermesAttendus);
    }
}

TEST(QuillotExemples, LigneDeCorrectionDuProduit) {
    struct Cas {
        int mode;
        const char* ligne;
        const char* signeConstante;
    } const cas[] = {
        {1, " 6 a ² + 15 a - 8 a - 20", " -"},
        {2, " 8 a + 20 - 6 a ² - 15 a", " -"},
        {3, " 15 a + 6 a ² - 20 - 8 a", " -"},
        {4, " 20 + 8 a - 15 a - 6 a ²", " -"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        const QuestionAlgebre q = produit(U"a", 3, 4, 2, 5, true, false, c.mode);
        const auto& m = q.morceaux;
        EXPECT_EQ(u8(m[7] + m[5] + m[8] + m[2] + m[9] + q.signeConstante + m[10]), c.ligne);
        EXPECT_EQ(u8(q.signeConstante), c.signeConstante);
    }
    EXPECT_EQ(u8(produit(U"a", 3, 4, 2, 5, true, true, 1).signeConstante), " +");
}

TEST(QuillotExemples, ChargeQuestionRemplaceLesMorceauxPrecedents) {
    AlgebraVariables v;
    v.morceaux[12] = U" reste";
    v.valeurs[6] = 99;
    v.nbReussites = 7;
    const QuestionAlgebre q = somme(partie(3, false, 2, 5, true, true, true), false,
                                    partie(4, false, 2, 3, false, false, true));
    chargeQuestion(v, q);
    EXPECT_EQ(u8(v.enonce), " 3 ( 2 a - 5 ) + 4 ( 3 + 2 a )");
    EXPECT_EQ(u8(v.lettre), "a");
    EXPECT_EQ(v.valeurs[5], -7);
    EXPECT_EQ(v.valeurs[6], 0);
    EXPECT_EQ(u8(v.morceaux[12]), "");
    EXPECT_EQ(v.nbTermesAttendus, 2);
    EXPECT_EQ(v.nbReussites, 7);
}

} // namespace
