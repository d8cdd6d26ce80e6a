// What every question of the five generators must satisfy, over many seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "programs/quillot/generateurs.h"
#include "tests/support/lecture_algebre.h"

namespace {
using namespace quillot;

Random source(std::uint64_t graine, double horloge = 43200.0) {
    return Random(graine, [horloge] { return horloge; });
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

Text joint(const std::vector<Text>& t, size_t debut = 0, size_t fin = Text::npos) {
    Text s;
    for (size_t i = debut; i < std::min(fin, t.size()); ++i)
        s += t[i];
    return s;
}

bool estSigne(const Text& j) {
    return j == U" +" || j == U" -";
}

Text inverse(const Text& signe) {
    return signe == U" +" ? U" -" : U" +";
}

// The line with the sign of its term n (from 0) reversed; the first term has no sign written.
Text termeInverse(TextView ligne, int n) {
    std::vector<Text> t = jetons(ligne);
    if (n == 0) return U" -" + joint(t);
    int vu = 0;
    for (Text& j : t)
        if (estSigne(j) && ++vu == n) j = inverse(j);
    return joint(t);
}

// A sum of two parts: the operator between them and the tokens around it.
struct Somme {
    std::vector<Text> t;
    size_t op = 0;    // the operator's token
    size_t ouvre = 0; // the second part's "(", or 0 when it has none
};

Somme decoupe(TextView enonce) {
    Somme s{jetons(enonce)};
    size_t fin = s.t.size();
    if (s.t.back() == U" )") {
        int profondeur = 0;
        for (size_t i = s.t.size(); i-- > 0;) {
            profondeur += s.t[i] == U" )" ? 1 : s.t[i] == U" (" ? -1 : 0;
            if (profondeur == 0) {
                s.ouvre = fin = i;
                break;
            }
        }
    }
    int profondeur = 0;
    for (size_t i = 0; i < fin; ++i) {
        profondeur += s.t[i] == U" (" ? 1 : s.t[i] == U" )" ? -1 : 0;
        if (profondeur == 0 && estSigne(s.t[i]) && i > 0) s.op = i;
    }
    return s;
}

// The sum with the constant (or the letter term) of the second part's bracket negated.
Text negeDansSeconde(const Somme& s, const Text& lettre, bool constante) {
    std::vector<Text> t = s.t;
    if (s.ouvre == 0) {
        // A single letter term: negating it is negating the whole part.
        if (!constante) t[s.op] = inverse(t[s.op]);
        return joint(t);
    }
    size_t signe = 0;
    for (size_t i = s.ouvre + 2; i + 1 < t.size(); ++i)
        if (estSigne(t[i])) signe = i;
    const auto debut = t.begin() + s.ouvre + 1;
    const auto fin = signe ? t.begin() + signe : t.end() - 1;
    const bool premierConstant = std::find(debut, fin, U" " + lettre) == fin;
    const bool cibleDabord = premierConstant == constante;
    if (cibleDabord)
        t.insert(debut, U" -");
    else if (signe != 0)
        t[signe] = inverse(t[signe]);
    return joint(t);
}

struct Contrat {
    const char* nom;
    std::function<QuestionAlgebre(int, Random&)> genere;
    // Lines worth the expected values: the question and the correction lines.
    std::function<std::vector<Text>(const QuestionAlgebre&)> justes;
    std::function<Text(const QuestionAlgebre&)> reduite;
    // The typical wrong values at 2 against the lines that give them.
    std::function<void(const QuestionAlgebre&)> verifieFausses;
    int derniereFausse; // valeurs 3 to this one never equal the right value (0: not so)
};

Text ligneFacteur(const QuestionAlgebre& q) {
    return q.morceaux[5] + q.morceaux[3] + q.morceaux[6];
}

Text ligneProduit(const QuestionAlgebre& q) {
    const auto& m = q.morceaux;
    return m[7] + m[5] + m[8] + m[2] + m[9] + q.signeConstante + m[10];
}

const Contrat contratFacteur(const char* nom, QuestionAlgebre (*genere)(int, Random&)) {
    return {nom,
            genere,
            [](const QuestionAlgebre& q) {
                return std::vector<Text>{q.enonce, ligneFacteur(q)};
            },
            ligneFacteur,
            [](const QuestionAlgebre& q) {
                EXPECT_EQ(evalue(termeInverse(ligneFacteur(q), 1), q.lettre, 2).value,
                          q.valeurs[3]);
            },
            3};
}

const Contrat contratSomme(const char* nom, QuestionAlgebre (*genere)(int, Random&)) {
    return {
        nom,
        genere,
        [](const QuestionAlgebre& q) {
            return std::vector<Text>{q.enonce, q.morceaux[1]};
        },
        [](const QuestionAlgebre& q) { return q.morceaux[2]; },
        [](const QuestionAlgebre& q) {
            const Somme s = decoupe(q.enonce);
            std::vector<Text> t = s.t;
            t[s.op] = inverse(t[s.op]);
            EXPECT_EQ(evalue(negeDansSeconde(s, q.lettre, true), q.lettre, 2).value, q.valeurs[3]);
            EXPECT_EQ(evalue(joint(t), q.lettre, 2).value, q.valeurs[4]);
            EXPECT_EQ(evalue(negeDansSeconde(s, q.lettre, false), q.lettre, 2).value, q.valeurs[5]);
        },
        0};
}

const Contrat contrats[] = {
    contratFacteur("k(aL+b)", genereDeveloppementNombre),
    contratFacteur("kL(aL+b)", genereDeveloppementMonome),
    contratSomme("expand and reduce", genereDeveloppeReduit),
    contratSomme("with squares", genereDeveloppeReduitCarres),
    {"product of binomials", genereProduitBinomes,
     [](const QuestionAlgebre& q) {
         return std::vector<Text>{q.enonce, ligneProduit(q)};
     },
     [](const QuestionAlgebre& q) { return q.morceaux[11]; },
     [](const QuestionAlgebre& q) {
         // Which product each value spoils depends on the written order: compare as sets.
         std::vector<long long> attendu, obtenu;
         for (int n = 0; n < 4; ++n) {
             obtenu.push_back(evalue(termeInverse(ligneProduit(q), n), q.lettre, 2).value);
             attendu.push_back(q.valeurs[3 + n]);
         }
         std::sort(attendu.begin(), attendu.end());
         std::sort(obtenu.begin(), obtenu.end());
         EXPECT_EQ(attendu, obtenu);
     },
     6},
};

// Blank-led tokens only: numbers, the letter, signs, brackets, "²" (and "=" ending a question).
void verifieJetons(TextView ligne, const Text& lettre) {
    const std::string L = u8(lettre);
    static const std::regex nombre(" [1-9][0-9]*| 0");
    for (const Text& j : jetons(ligne)) {
        const std::string s = u8(j);
        const bool connu = std::regex_match(s, nombre) || s == " " + L || s == " +" || s == " -" ||
                           s == " (" || s == " )" || s == " ²" || s == " =";
        EXPECT_TRUE(connu) << "token '" << s << "' in '" << u8(ligne) << "'";
    }
    const std::string texte = u8(ligne);
    EXPECT_EQ(texte.find(" 1 " + L), std::string::npos) << texte;
    EXPECT_EQ(texte.find(" 1 ("), std::string::npos) << texte;
}

TEST(QuillotGenerateurs, ValeursTextesEtTermesSurDenombreuxTirages) {
    for (const Contrat& c : contrats) {
        SCOPED_TRACE(c.nom);
        for (int score = 0; score <= 10; ++score) {
            for (std::uint64_t graine = 1; graine <= 300; ++graine) {
                Random rnd = source(graine * 7919 + score);
                const QuestionAlgebre q = c.genere(score, rnd);
                SCOPED_TRACE(u8(q.enonce));
                ASSERT_EQ(q.lettre.size(), 1u);
                ASSERT_NE(lettresAlgebre.find(q.lettre), TextView::npos);

                for (const Text& ligne : c.justes(q))
                    EXPECT_EQ(valeursDe(ligne, q.lettre), attendues(q)) << u8(ligne);

                const Text reduite = c.reduite(q);
                EXPECT_EQ(valeursDe(reduite, q.lettre), attendues(q));
                EXPECT_EQ(evalue(reduite, q.lettre, 2).terms, q.nbTermesAttendus) << u8(reduite);
                EXPECT_FALSE(evalue(reduite, q.lettre, 2).uselessOne) << u8(reduite);
                EXPECT_NE(u8(reduite).rfind(" +", 0), 0u) << u8(reduite);

                c.verifieFausses(q);
                for (int i = 3; i <= c.derniereFausse; ++i)
                    EXPECT_NE(q.valeurs[i], q.valeurs[2]) << i;

                for (const Text& ligne : c.justes(q))
                    if (ligne != q.enonce || std::string(c.nom) != "product of binomials")
                        verifieJetons(ligne, q.lettre);
                verifieJetons(reduite, q.lettre);
            }
        }
    }
}

// The forgotten-square hints are true equalities whose right side is the square product of
// the correction line.
TEST(QuillotGenerateurs, IndicesDuCarreOublie) {
    struct Cas {
        const char* nom;
        QuestionAlgebre (*genere)(int, Random&);
        int indice;
        Text (*ligne)(const QuestionAlgebre&);
    } const cas[] = {{"kL(aL+b)", genereDeveloppementMonome, 7, ligneFacteur},
                     {"product of binomials", genereProduitBinomes, 12, ligneProduit}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        for (std::uint64_t graine = 1; graine <= 500; ++graine) {
            Random rnd = source(graine);
            const QuestionAlgebre q = c.genere(static_cast<int>(graine % 10), rnd);
            const std::string indice = u8(q.morceaux[c.indice]);
            const size_t egal = indice.find(" =");
            ASSERT_NE(egal, std::string::npos) << indice;
            const Text gauche = fromUtf8(indice.substr(0, egal));
            const Text droite = fromUtf8(indice.substr(egal + 2));
            EXPECT_EQ(valeursDe(gauche, q.lettre), valeursDe(droite, q.lettre)) << indice;
            EXPECT_NE(u8(droite).find("²"), std::string::npos) << indice;
            EXPECT_NE(u8(c.ligne(q)).find(u8(droite)), std::string::npos) << indice;
        }
    }
}

TEST(QuillotGenerateurs, ReseedsFromTheClockFirst) {
    for (const Contrat& c : contrats) {
        SCOPED_TRACE(c.nom);
        int differentes = 0;
        for (std::uint64_t graine = 1; graine <= 20; ++graine) {
            Random a = source(graine, 100.0), b = source(graine, 100.0), d = source(graine, 200.0);
            const Text qa = c.genere(8, a).enonce;
            EXPECT_EQ(qa, c.genere(8, b).enonce);
            differentes += qa != c.genere(8, d).enonce;
        }
        EXPECT_GE(differentes, 15);
    }
}

} // namespace
