// The identities generator: worked questions with their exact texts, and what every drawn
// question must satisfy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lecture.h"
#include "programs/nelbrath/generateurs.h"

namespace {
using namespace nelbrath;

struct Exemple {
    TirageIdentite tirage;
    const char* enonce;
    std::vector<std::pair<int, const char*>> morceaux; // index, exact text
    std::vector<int> valeurs;                          // from index 0
};

TEST(NelbrathIdentites, ExemplesExacts) {
    const char* carreMoins = " (  A  -  B  ) ²  ";
    const char* doubleMoins = "=   A ²  -  2 A B  +  B ² ";
    const Exemple exemples[] = {
        {{U"a", 1, 3, 5, true, true},
         " ( 3 a - 5 ) ²",
         {{1, " 3 a"},
          {2, " -"},
          {3, " 5"},
          {5, " 9 a ²"},
          {6, " - 30 a"},
          {7, " +"},
          {8, " 25"},
          {9, carreMoins},
          {10, doubleMoins},
          {11, "( 3 a)"},
          {12, " 5"}},
         {25, 4, 1, 11, 61, 0}},
        {{U"a", 1, 3, 5, true, false},
         " ( 5 - 3 a ) ²",
         {{1, " 5"},
          {3, " 3 a"},
          {5, " 25"},
          {6, " - 30 a"},
          {7, " +"},
          {8, " 9 a ²"},
          {9, carreMoins},
          {11, " 5"},
          {12, "( 3 a)"}},
         {25, 4, 1, -11, 61, 0}},
        {{U"a", 2, 3, 5, true, true},
         " ( 3 a - 5 ) ( 3 a + 5 )",
         {{4, " +"},
          {5, " 9 a ²"},
          {6, ""},
          {7, " -"},
          {8, " 25"},
          {9, " (  A  -  B  ) (  A  +  B  )  "},
          {10, "=   A ²  -  B ² "},
          {11, "( 3 a)"},
          {12, " 5"}},
         {-25, -16, 11, 1, 0, 61}},
        {{U"a", 2, 3, 5, false, false},
         " ( 5 + 3 a ) ( 5 - 3 a )",
         {{5, " 25"}, {7, " -"}, {8, " 9 a ²"}, {11, " 5"}, {12, "( 3 a)"}},
         {25, 16, -11, 121, 0, 61}},
        // A coefficient 1 is never written and A is then not bracketed.
        {{U"k", 1, 1, 1, false, true},
         " ( k + 1 ) ²",
         {{5, " k ²"}, {6, " + 2 k"}, {8, " 1"}, {9, " (  A  +  B  ) ²  "}, {11, " k"}, {12, " 1"}},
         {1, 4, 9, 3, 5, 0}},
        {{U"a", 1, 1, 1, true, false},
         " ( 1 - a ) ²",
         {{5, " 1"}, {6, " - 2 a"}, {8, " a ²"}, {11, " 1"}, {12, " a"}},
         {1, 0, 1, -3, 5, 0}},
        {{U"a", 2, 1, 1, false, true}, " ( a + 1 ) ( a - 1 )", {}, {-1, 0, 3, 9, 0, 5}},
        {{U"a", 2, 1, 1, false, false}, " ( 1 + a ) ( 1 - a )", {}, {1, 0, -3, 9, 0, 5}},
    };
    for (const Exemple& e : exemples) {
        SCOPED_TRACE(e.enonce);
        const QuestionIdentite r = construitIdentite(e.tirage);
        const QuestionAlgebre& q = r.question;
        EXPECT_EQ(r.typeIdentite, e.tirage.typeIdentite);
        EXPECT_EQ(u8(q.enonce), e.enonce);
        for (const auto& [i, texte] : e.morceaux)
            EXPECT_EQ(u8(q.morceaux[i]), texte) << "morceaux " << i;
        for (size_t i = 0; i < e.valeurs.size(); ++i)
            EXPECT_EQ(q.valeurs[i], e.valeurs[i]) << "valeurs " << i;
        EXPECT_EQ(q.nbTermesAttendus, e.tirage.typeIdentite == 1 ? 3 : 2);
    }
}

// The expanded result as correction step 3 prints it.
Text resultat(const QuestionAlgebre& q) {
    return q.morceaux[5] + q.morceaux[6] + q.morceaux[7] + q.morceaux[8];
}

// The identity applied, as correction step 2 prints it (" x" is the evaluator's product).
Text identiteAppliquee(const QuestionIdentite& r) {
    const auto& m = r.question.morceaux;
    if (r.typeIdentite == 2) return m[11] + U" ² - " + m[12] + U" ²";
    return m[11] + U" ²" + m[2] + U" ( 2 x" + m[1] + U" x" + m[3] + U" ) + " + m[12] + U" ²";
}

struct Niveau {
    int score;
    std::set<int> types;
    int aMin, aMax, bMin, bMax;
    std::set<bool> moins;
};

TEST(NelbrathIdentites, TiragesParScore) {
    const Niveau niveaux[] = {
        {0, {1}, 1, 1, 1, 1, {false}},          {1, {1}, 1, 1, 1, 1, {true}},
        {2, {2}, 1, 1, 1, 1, {false, true}},    {3, {1}, 2, 9, 1, 9, {false}},
        {4, {2}, 2, 9, 1, 9, {false, true}},    {5, {1, 2}, 1, 9, 1, 9, {false, true}},
        {9, {1, 2}, 1, 9, 1, 9, {false, true}},
    };
    for (const Niveau& n : niveaux) {
        SCOPED_TRACE(n.score);
        std::set<int> types, as, bs;
        std::set<bool> moins, ordres;
        std::set<Text> lettres;
        for (std::uint64_t graine = 1; graine <= 600; ++graine) {
            Random rnd = source(graine * 31 + n.score);
            const TirageIdentite t = tireIdentite(n.score, rnd);
            types.insert(t.typeIdentite);
            as.insert(t.a);
            bs.insert(t.b);
            moins.insert(t.moins);
            ordres.insert(t.lettreDabord);
            lettres.insert(t.lettre);
        }
        EXPECT_EQ(types, n.types);
        EXPECT_EQ(*as.begin(), n.aMin);
        EXPECT_EQ(*as.rbegin(), n.aMax);
        EXPECT_EQ(as.size(), static_cast<size_t>(n.aMax - n.aMin + 1));
        EXPECT_EQ(*bs.begin(), n.bMin);
        EXPECT_EQ(*bs.rbegin(), n.bMax);
        EXPECT_EQ(moins, n.moins);
        EXPECT_EQ(ordres.size(), 2u);
        EXPECT_EQ(lettres.size(), lettresAlgebre.size());
    }
}

TEST(NelbrathIdentites, ValeursEtCorrectionsSurDenombreuxTirages) {
    for (int score = 0; score <= 9; ++score) {
        for (std::uint64_t graine = 1; graine <= 300; ++graine) {
            Random rnd = source(graine * 7919 + score);
            const QuestionIdentite r = genereIdentite(score, rnd);
            const QuestionAlgebre& q = r.question;
            const Text& L = q.lettre;
            SCOPED_TRACE(u8(q.enonce));
            ASSERT_NE(lettresAlgebre.find(L), TextView::npos);

            for (const Text& ligne : {q.enonce, identiteAppliquee(r), resultat(q)})
                EXPECT_EQ(valeursDe(ligne, L), attendues(q)) << u8(ligne);
            const EvalResult fin = evalue(resultat(q), L, 2);
            EXPECT_EQ(fin.terms, q.nbTermesAttendus);
            EXPECT_FALSE(fin.uselessOne) << u8(resultat(q));
            for (const Text& ligne : {q.enonce, resultat(q)})
                EXPECT_EQ(u8(ligne).find(" 1 " + u8(L)), std::string::npos) << u8(ligne);

            // Each wrong value is the value at 2 of the mistake it stands for.
            const auto& m = q.morceaux;
            const Text carres = m[11] + U" ² + " + m[12] + U" ²";
            auto a2 = [&](const Text& ligne) { return evalue(ligne, L, 2).value; };
            if (r.typeIdentite == 1) {
                EXPECT_EQ(q.valeurs[3], a2(m[11] + U" ² - " + m[12] + U" ²"));
                EXPECT_EQ(q.valeurs[4], a2(carres));
                EXPECT_EQ(q.valeurs[5], 0);
            } else {
                EXPECT_EQ(q.valeurs[3], a2(U" (" + m[1] + m[2] + m[3] + U" ) ²"));
                EXPECT_EQ(q.valeurs[4], 0);
                EXPECT_EQ(q.valeurs[5], a2(carres));
            }
        }
    }
}

TEST(NelbrathGenerateurs, ReseedsFromTheClockFirst) {
    struct Generateur {
        const char* nom;
        Text (*enonce)(Random&);
    } const generateurs[] = {
        {"identites", [](Random& r) { return genereIdentite(7, r).question.enonce; }},
        {"cas general", [](Random& r) { return genereCasGeneral(7, r).question.enonce; }},
    };
    for (const Generateur& g : generateurs) {
        SCOPED_TRACE(g.nom);
        int differentes = 0;
        for (std::uint64_t graine = 1; graine <= 20; ++graine) {
            Random a(graine, [] { return 100.0; }), b(graine, [] { return 100.0; }),
                c(graine, [] { return 200.0; });
            const Text qa = g.enonce(a);
            EXPECT_EQ(qa, g.enonce(b));
            differentes += qa != g.enonce(c);
        }
        EXPECT_GE(differentes, 15);
    }
}

} // namespace
