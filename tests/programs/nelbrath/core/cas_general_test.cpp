// The general-case generator: worked questions with their exact texts, the draws by score,
// and what every drawn question must satisfy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "lecture.h"
#include "programs/nelbrath/generateurs.h"

namespace {
using namespace nelbrath;

using G = GenrePartie;

PartieTiree partie(G genre, int a, int b, int c, int d, bool moins1, bool moins2,
                   bool lettreDabord) {
    return {genre, a, b, c, d, moins1, moins2, lettreDabord};
}

struct Exemple {
    const char* nom;
    TirageCasGeneral tirage;
    const char* enonce;
    const char* developpe;
    const char* reduite;
    std::vector<int> valeurs; // from index 0
    int nbTermes;
    int nbCarres;
    int contientIdentite;
};

TEST(NelbrathCasGeneral, ExemplesExacts) {
    const Exemple exemples[] = {
        {"a plain binomial first",
         {U"a", partie(G::Binome, 3, 5, 1, 1, true, false, true), false,
          partie(G::Carre, 1, 2, 1, 1, false, false, true)},
         " 3 a - 5 + ( a + 2 ) ²",
         " ( 3 a - 5 ) + ( a ² + 4 a + 4 )",
         " a ² + 7 a - 1",
         {-1, 7, 17, -7, -7, -7, -7, 9, 9, 9, 9, 1, 1, 1, 1},
         3,
         1,
         1},
        {"a square term, worth 5, 2 and -7",
         {U"a", partie(G::TermeCarre, 3, 5, 1, 1, true, false, true), true,
          partie(G::Carre, 1, 1, 1, 1, false, false, true)},
         " ( 5 - 3 a ² ) - ( a + 1 ) ²",
         " ( 5 - 3 a ² ) - ( a ² + 2 a + 1 )",
         " - 4 a ² - 2 a + 4",
         {4, -2, -16},
         3,
         2,
         1},
        {"a multiple",
         {U"a", partie(G::Multiple, 3, 5, 1, 2, true, false, true), true,
          partie(G::Carre, 1, 4, 1, 1, false, false, true)},
         " 2 ( 3 a - 5 ) - ( a + 4 ) ²",
         " ( 6 a - 10 ) - ( a ² + 8 a + 16 )",
         " - a ² - 2 a - 26",
         {-26, -29, -34},
         3,
         1,
         1},
        {"parts that cancel",
         {U"a", partie(G::Carre, 1, 1, 1, 1, false, false, true), true,
          partie(G::Carre, 1, 1, 1, 1, false, false, true)},
         " ( a + 1 ) ² - ( a + 1 ) ²",
         " ( a ² + 2 a + 1 ) - ( a ² + 2 a + 1 )",
         " 0",
         {0, 0, 0},
         1,
         2,
         1},
        {"a positive number alone",
         {U"a", partie(G::SommeDifference, 1, 2, 7, 7, false, false, true), true,
          partie(G::SommeDifference, 1, 3, 7, 7, false, false, true)},
         " ( a + 2 ) ( a - 2 ) - ( a + 3 ) ( a - 3 )",
         " ( a ² - 4 ) - ( a ² - 9 )",
         " 5",
         {5, 5, 5},
         1,
         2,
         1},
        // (2a + 3)(2a + 3) loses 1 on its second constant; with 1 there it stays equal. Some
        // wrong values equal the right one (45).
        {"equal binomials",
         {U"a", partie(G::Produit, 2, 3, 2, 3, false, false, true), false,
          partie(G::ProduitRenverse, 1, 1, 1, 1, true, false, true)},
         " ( 2 a + 3 ) ( 2 a + 2 ) + ( a - 1 ) ( 1 + a )",
         " ( 4 a ² + 4 a + 6 a + 6 ) + ( a + a ² - 1 - a )",
         " 5 a ² + 10 a + 5",
         {5, 20, 45, 47, 43, 35, 37, 37, 41, 49, 47, 45, 39, 45, 45},
         3,
         2,
         0},
        {"constant first in both binomials of a reversed product",
         {U"a", partie(G::Monome, 1, 1, 2, 1, false, false, true), true,
          partie(G::ProduitRenverse, 2, 3, 5, 4, true, false, false)},
         " 2 a ( a + 1 ) - ( 3 - 2 a ) ( 4 + 5 a )",
         " ( 2 a ² + 2 a ) - ( 12 + 15 a - 8 a - 10 a ² )",
         " 12 a ² - 5 a - 12",
         {-12, -5, 26},
         3,
         2,
         0},
        // c·b is written even when it is 1.
        {"a letter times a binomial, constant first",
         {U"a", partie(G::Monome, 1, 1, 1, 1, true, false, false), false,
          partie(G::Carre, 1, 1, 1, 1, false, false, true)},
         " a ( 1 - a ) + ( a + 1 ) ²",
         " ( 1 a - a ² ) + ( a ² + 2 a + 1 )",
         " 3 a + 1",
         {1, 4, 7},
         2,
         2,
         1},
        // The second part's square term: its value at 2 is 7 + 4·2, its products 2·2 and 7.
        {"a square term second",
         {U"a", partie(G::Produit, 3, 1, 2, 5, false, true, true), true,
          partie(G::TermeCarre, 2, 7, 1, 1, false, false, true)},
         " ( 3 a + 1 ) ( 2 a - 5 ) - ( 7 + 2 a ² )",
         " ( 6 a ² - 15 a + 2 a - 5 ) - ( 7 + 2 a ² )",
         " 4 a ² - 13 a - 12",
         {-12, -21, -22, 4, -4, 4, -10, -18, -10, -18, -4, -10, -4, -10, -10},
         3,
         2,
         0},
    };
    for (const Exemple& e : exemples) {
        SCOPED_TRACE(e.nom);
        const QuestionCasGeneral r = construitCasGeneral(e.tirage);
        const QuestionAlgebre& q = r.question;
        EXPECT_EQ(u8(q.enonce), e.enonce);
        EXPECT_EQ(u8(q.morceaux[1]), e.developpe);
        EXPECT_EQ(u8(q.morceaux[2]), e.reduite);
        for (size_t i = 0; i < e.valeurs.size(); ++i)
            EXPECT_EQ(q.valeurs[i], e.valeurs[i]) << "valeurs " << i;
        EXPECT_EQ(q.nbTermesAttendus, e.nbTermes);
        EXPECT_EQ(q.nbCarresAttendus, e.nbCarres);
        EXPECT_EQ(r.contientIdentite, e.contientIdentite);
        EXPECT_EQ(u8(r.signeEntreParties), e.tirage.soustraction ? " -" : " +");
    }
}

// The kinds numbered 1 to 6 in the first numbering.
bool simple(G g) {
    return g == G::Binome || g == G::Multiple || g == G::Monome || g == G::TermeCarre;
}

bool produit(G g) {
    return g == G::Produit || g == G::ProduitRenverse;
}

TEST(NelbrathCasGeneral, TiragesParScore) {
    for (int score : {0, 1, 2, 3, 4, 5, 9, 10}) {
        SCOPED_TRACE(score);
        int moins = 0, aMax = 0, cMonome = 0, cSeconde = 0;
        const int n = 1500;
        for (std::uint64_t graine = 1; graine <= n; ++graine) {
            Random rnd = source(graine * 104729 + score);
            const TirageCasGeneral t = tireCasGeneral(score, rnd);
            const PartieTiree& un = t.premiere;
            const PartieTiree& deux = t.seconde;
            moins += t.soustraction;
            for (const PartieTiree* p : {&un, &deux}) {
                EXPECT_GE(p->a, 1);
                EXPECT_LE(p->a, score < 5 ? 1 : 9);
                aMax = std::max(aMax, p->a);
                for (int v : {p->b, p->c, p->d}) {
                    EXPECT_GE(v, 1);
                    EXPECT_LE(v, 9);
                }
                if (p->genre == G::Multiple) {
                    EXPECT_GE(p->d, 2);
                }
                if (p->genre == G::TermeCarre) {
                    EXPECT_FALSE(p->lettreDabord);
                }
            }
            // Below 3 the first part's c is 1, but a letter times a binomial draws its own.
            if (un.genre == G::Monome) {
                cMonome = std::max(cMonome, un.c);
            } else if (score < 3) {
                EXPECT_EQ(un.c, 1);
            }
            if (produit(deux.genre)) cSeconde = std::max(cSeconde, deux.c);

            EXPECT_NE(deux.genre, G::Binome);
            if (simple(un.genre)) {
                EXPECT_FALSE(simple(deux.genre));
            }
            if (produit(un.genre)) {
                EXPECT_FALSE(produit(deux.genre));
            }
        }
        EXPECT_EQ(aMax, score < 5 ? 1 : 9);
        EXPECT_EQ(cMonome, 9);
        EXPECT_EQ(cSeconde, 9);
        if (score < 3) {
            EXPECT_EQ(moins, 0);
        } else {
            EXPECT_NEAR(moins / double(n), 0.6, 0.06);
        }
    }
}

// The kinds come from a whole number from 1 to 20, in two numberings.
TEST(NelbrathCasGeneral, FrequencesDesGenres) {
    struct Cas {
        const char* nom;
        bool seconde;
        bool (*si)(G premiere); // the draws counted
        std::map<G, int> parts; // expected shares, over their sum
    } const cas[] = {
        {"first part",
         false,
         [](G) { return true; },
         {{G::Binome, 1},
          {G::Multiple, 1},
          {G::Monome, 1},
          {G::TermeCarre, 3},
          {G::Carre, 7},
          {G::SommeDifference, 3},
          {G::Produit, 2},
          {G::ProduitRenverse, 2}}},
        {"second part after a first of kind 1 to 6",
         true,
         simple,
         {{G::Carre, 7}, {G::SommeDifference, 3}, {G::Produit, 2}, {G::ProduitRenverse, 2}}},
        {"second part after an identity",
         true,
         [](G g) { return g == G::Carre || g == G::SommeDifference; },
         {{G::Multiple, 1},
          {G::Monome, 1},
          {G::TermeCarre, 3},
          {G::Carre, 8},
          {G::SommeDifference, 3},
          {G::Produit, 2},
          {G::ProduitRenverse, 2}}},
        {"second part after a product",
         true,
         produit,
         {{G::Multiple, 1},
          {G::Monome, 1},
          {G::TermeCarre, 3},
          {G::Carre, 8},
          {G::SommeDifference, 3}}},
    };
    std::vector<TirageCasGeneral> tirages;
    for (std::uint64_t graine = 1; graine <= 20000; ++graine) {
        Random rnd = source(graine);
        tirages.push_back(tireCasGeneral(9, rnd));
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::map<G, int> vus;
        int total = 0;
        for (const TirageCasGeneral& t : tirages) {
            if (!c.si(t.premiere.genre)) continue;
            ++vus[c.seconde ? t.seconde.genre : t.premiere.genre];
            ++total;
        }
        int somme = 0;
        for (const auto& [g, k] : c.parts)
            somme += k;
        for (const auto& [g, k] : vus)
            EXPECT_TRUE(c.parts.count(g)) << static_cast<int>(g);
        for (const auto& [g, k] : c.parts) {
            const double p = double(k) / somme;
            const double ecart = std::sqrt(total * p * (1 - p));
            EXPECT_NEAR(vus[g], total * p, 5 * ecart) << static_cast<int>(g);
        }
    }
}

// The sign between the parts is drawn at every score, so the second part does not depend on
// whether the score allows a " -".
TEST(NelbrathCasGeneral, SigneEntrePartiesToujoursTire) {
    for (std::uint64_t graine = 1; graine <= 200; ++graine) {
        Random deux = source(graine), trois = source(graine);
        const TirageCasGeneral a = tireCasGeneral(2, deux);
        const TirageCasGeneral b = tireCasGeneral(3, trois);
        EXPECT_EQ(a.lettre, b.lettre);
        EXPECT_EQ(a.premiere.genre, b.premiere.genre);
        const PartieTiree& x = a.seconde;
        const PartieTiree& y = b.seconde;
        EXPECT_EQ(x.genre, y.genre);
        EXPECT_EQ(std::vector<int>({x.a, x.b, x.c, x.d, x.moins1, x.moins2, x.lettreDabord}),
                  std::vector<int>({y.a, y.b, y.c, y.d, y.moins1, y.moins2, y.lettreDabord}));
    }
}

std::vector<Text> jetons(TextView ligne) {
    std::vector<Text> t;
    size_t i = 0;
    while (i < ligne.size()) {
        size_t j = ligne.find(U' ', i + 1);
        if (j == Text::npos) j = ligne.size();
        t.emplace_back(ligne.substr(i, j - i));
        i = j;
    }
    return t;
}

Text joint(const std::vector<Text>& t, size_t debut, size_t fin) {
    Text s;
    for (size_t i = debut; i < fin; ++i)
        s += t[i];
    return s;
}

bool estSigne(const Text& j) {
    return j == U" +" || j == U" -";
}

// A part as written: [prefix] ( binome ) followed by "²", by ( second ), or by nothing.
struct Ecrite {
    Text prefixe, binome, second;
    bool carre = false;
};

Ecrite lit(const std::vector<Text>& t) {
    Ecrite e;
    const size_t ouvre = std::find(t.begin(), t.end(), U" (") - t.begin();
    if (ouvre == t.size()) {
        e.binome = joint(t, 0, t.size());
        return e;
    }
    e.prefixe = joint(t, 0, ouvre);
    const size_t ferme = std::find(t.begin() + ouvre, t.end(), U" )") - t.begin();
    e.binome = joint(t, ouvre + 1, ferme);
    if (ferme + 1 < t.size()) {
        e.carre = t[ferme + 1] == U" ²";
        if (!e.carre) e.second = joint(t, ferme + 2, t.size() - 1);
    }
    return e;
}

// The question cut at its operator: the only sign outside every bracket after the start.
struct Question {
    Text premiere, operateur;
    Ecrite un, deux;
};

Question decoupe(TextView enonce) {
    const std::vector<Text> t = jetons(enonce);
    size_t op = 0;
    int profondeur = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        profondeur += t[i] == U" (" ? 1 : t[i] == U" )" ? -1 : 0;
        if (profondeur == 0 && i > 0 && estSigne(t[i])) op = i;
    }
    Question q;
    q.premiere = joint(t, 0, op);
    q.operateur = t[op];
    q.un = lit({t.begin(), t.begin() + op});
    q.deux = lit({t.begin() + op + 1, t.end()});
    return q;
}

bool identite(const Ecrite& e) {
    if (e.carre) return true;
    std::vector<Text> inverse = jetons(e.binome);
    for (Text& j : inverse)
        if (estSigne(j)) j = j == U" +" ? U" -" : U" +";
    return !e.second.empty() && joint(inverse, 0, inverse.size()) == e.second;
}

// Signs of 4AC, 2AD, 2BC and BD in the wrong values 3 to 14.
constexpr int signesFaux[12][4] = {
    {1, -1, -1, -1}, {-1, 1, -1, -1}, {-1, -1, 1, -1}, {-1, -1, -1, 1},
    {-1, 1, 1, 1},   {1, -1, 1, 1},   {1, 1, -1, 1},   {1, 1, 1, -1},
    {1, -1, -1, 1},  {-1, 1, 1, -1},  {1, -1, -1, 1},  {1, -1, -1, 1},
};

TEST(NelbrathCasGeneral, ValeursEtCorrectionsSurDenombreuxTirages) {
    int longues = 0;
    for (int score = 1; score <= 10; ++score) {
        for (std::uint64_t graine = 1; graine <= 300; ++graine) {
            Random brut = source(graine * 7919 + score);
            longues +=
                construitCasGeneral(tireCasGeneral(score, brut)).question.morceaux[1].size() >
                longueurMaxDeveloppe;

            Random rnd = source(graine * 7919 + score);
            const QuestionCasGeneral r = genereCasGeneral(score, rnd);
            const QuestionAlgebre& q = r.question;
            const Text& L = q.lettre;
            SCOPED_TRACE(u8(q.enonce));
            ASSERT_NE(lettresAlgebre.find(L), TextView::npos);
            EXPECT_LE(q.morceaux[1].size(), longueurMaxDeveloppe);

            for (const Text& ligne : {q.enonce, q.morceaux[1], q.morceaux[2]})
                EXPECT_EQ(valeursDe(ligne, L), attendues(q)) << u8(ligne);
            const EvalResult fin = evalue(q.morceaux[2], L, 2);
            EXPECT_EQ(fin.terms, q.nbTermesAttendus) << u8(q.morceaux[2]);
            EXPECT_FALSE(fin.uselessOne) << u8(q.morceaux[2]);
            EXPECT_NE(u8(q.morceaux[2]).rfind(" +", 0), 0u) << u8(q.morceaux[2]);

            const Text& m1 = q.morceaux[1];
            EXPECT_EQ(q.nbCarresAttendus, std::count(m1.begin(), m1.end(), U'²')) << u8(m1);
            EXPECT_GE(q.nbCarresAttendus, 1);

            const Question lu = decoupe(q.enonce);
            EXPECT_EQ(lu.operateur, r.signeEntreParties);
            if (score < 3) {
                EXPECT_EQ(u8(r.signeEntreParties), " +");
            }
            EXPECT_EQ(r.contientIdentite, identite(lu.un) || identite(lu.deux));

            // The wrong values from the written second part: A L + B times C L + D.
            const Ecrite& e = lu.deux;
            const Text facteur = e.carre              ? e.binome
                                 : !e.second.empty()  ? e.second
                                 : !e.prefixe.empty() ? e.prefixe
                                                      : Text(U" 1");
            auto en = [&](const Text& t, int k) { return evalue(t, L, k).value; };
            const long long A = en(e.binome, 1) - en(e.binome, 0), B = en(e.binome, 0);
            const long long C = en(facteur, 1) - en(facteur, 0), D = en(facteur, 0);
            const long long termes[4] = {4 * A * C, 2 * A * D, 2 * B * C, B * D};
            const long long P = en(lu.premiere, 2);
            const long long S = lu.operateur == U" -" ? -1 : 1;
            for (int n = 0; n < 12; ++n) {
                long long somme = 0;
                for (int i = 0; i < 4; ++i)
                    somme += signesFaux[n][i] * termes[i];
                EXPECT_EQ(q.valeurs[3 + n], P + S * somme) << "valeurs " << 3 + n;
            }
        }
    }
    // Without the length limit some questions would be too long.
    EXPECT_GT(longues, 0);
}

} // namespace
