// What every question of the four generators must satisfy, over many seeded draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "programs/tuvasil/generateurs.h"
#include "tests/support/lecture_algebre.h"

namespace {
using namespace tuvasil;

bool contient(TextView texte, TextView morceau) {
    return texte.find(morceau) != TextView::npos;
}

// A source whose clock counts its reads: every generator call reseeds once.
struct Horloge {
    int lectures = 0;
    double t = 43200.0;
};

Random source(std::uint64_t graine, Horloge& h) {
    return Random(graine, [&h] {
        ++h.lectures;
        return h.t;
    });
}

Random source(std::uint64_t graine, double t = 43200.0) {
    return Random(graine, [t] { return t; });
}

QuestionAlgebre produits(int score, Random& rnd) {
    return genereProduits(score, rnd).question;
}

struct Generateur {
    const char* nom;
    std::function<QuestionAlgebre(int, Random&)> genere;
    int correction; // the correction line written out, when not empty
    int reduite;
    long long limite; // every value within -limite to limite
};

const Generateur generateurs[] = {
    {"brackets", genereParentheses, 9, 10, 54},
    {"like terms", genereTermesSemblables, 8, 9, 81},
    {"products", produits, 10, 11, 2 * 81 + 9},
    {"squares", genereCarres, 8, 9, 9 + 2 * 81 + 4 * 81},
};

// Blank-led tokens only; the reduced line holds no product, no bracket and no "=".
void verifieJetons(TextView ligne, const Text& lettre, bool reduite) {
    const std::string L = u8(lettre);
    static const std::regex jeton(" ([1-9][0-9]*|0|-[1-9][0-9]*|[-+()x=]|²)");
    static const std::regex jetonReduit(" ([1-9][0-9]*|0|[-+]|²)");
    std::string reste = u8(ligne);
    while (!reste.empty()) {
        size_t fin = reste.find(' ', 1);
        if (fin == std::string::npos) fin = reste.size();
        std::string j = reste.substr(0, fin);
        // The first bracket of Tuvasil31's question closes right after its last term.
        if (!reduite && j.size() > 2 && j.back() == ')') j.pop_back();
        const bool connu = j == " " + L || std::regex_match(j, reduite ? jetonReduit : jeton);
        EXPECT_TRUE(connu) << "token '" << j << "' in '" << u8(ligne) << "'";
        reste.erase(0, fin);
    }
}

TEST(TuvasilGenerateurs, QuestionCorrectionEtReduiteValentLesValeursAttendues) {
    for (const Generateur& g : generateurs) {
        SCOPED_TRACE(g.nom);
        for (int score = -1; score <= 11; ++score) {
            for (std::uint64_t graine = 1; graine <= 300; ++graine) {
                Random rnd = source(graine * 7919 + static_cast<std::uint64_t>(score + 1));
                const QuestionAlgebre q = g.genere(score, rnd);
                SCOPED_TRACE(u8(q.enonce));
                ASSERT_EQ(q.lettre.size(), 1u);
                ASSERT_NE(lettresAlgebre.find(q.lettre), TextView::npos);

                EXPECT_EQ(valeursDe(q.enonce, q.lettre), attendues(q));
                EXPECT_FALSE(u8(q.enonce).starts_with(" +"));
                verifieJetons(q.enonce, q.lettre, false);
                const Text& correction = q.morceaux[g.correction];
                if (!correction.empty()) {
                    EXPECT_EQ(valeursDe(correction, q.lettre), attendues(q)) << u8(correction);
                    verifieJetons(correction, q.lettre, false);
                }

                const Text& reduite = q.morceaux[g.reduite];
                const EvalResult r = evalue(reduite, q.lettre, 2);
                EXPECT_EQ(valeursDe(reduite, q.lettre), attendues(q)) << u8(reduite);
                EXPECT_EQ(r.terms, q.nbTermesAttendus) << u8(reduite);
                EXPECT_FALSE(r.uselessOne) << u8(reduite);
                // The screens clear the useless-zero flag of the single answer 0.
                EXPECT_EQ(r.uselessZero, reduite == U" 0") << u8(reduite);
                EXPECT_FALSE(u8(reduite).starts_with(" +")) << u8(reduite);
                verifieJetons(reduite, q.lettre, true);

                for (int i = 0; i <= 2; ++i)
                    EXPECT_LE(std::abs(q.valeurs[i]), g.limite) << i;
            }
        }
    }
}

TEST(TuvasilGenerateurs, ReseedsFromTheClockFirst) {
    for (const Generateur& g : generateurs) {
        SCOPED_TRACE(g.nom);
        int differentes = 0;
        for (std::uint64_t graine = 1; graine <= 20; ++graine) {
            Random a = source(graine, 100.0), b = source(graine, 100.0), d = source(graine, 200.0);
            const Text qa = g.genere(8, a).enonce;
            EXPECT_EQ(qa, g.genere(8, b).enonce);
            differentes += qa != g.genere(8, d).enonce;
        }
        EXPECT_GE(differentes, 15);
    }
}

// The share of n seeded questions at a score for which `vrai` holds.
double part(const std::function<QuestionAlgebre(int, Random&)>& genere, int score,
            const std::function<bool(const QuestionAlgebre&)>& vrai, int n = 2000) {
    int oui = 0;
    for (int graine = 1; graine <= n; ++graine) {
        Random rnd = source(static_cast<std::uint64_t>(graine) * 104729);
        oui += vrai(genere(score, rnd));
    }
    return static_cast<double>(oui) / n;
}

TEST(TuvasilParentheses, LesCrochetsSontSoustraitsSousTroisPoints) {
    auto plus = [](const QuestionAlgebre& q) { return q.morceaux[4] == U" +"; };
    for (int score = 0; score <= 10; ++score) {
        SCOPED_TRACE(score);
        const double p = part(genereParentheses, score, plus);
        if (score < 3)
            EXPECT_EQ(p, 0.0);
        else
            EXPECT_NEAR(p, 0.5, 0.05);
    }
}

// valeurs 3 to 5: the line without brackets with the sign of one term of the second bracket
// wrong, or of both; which is which depends on the layout.
TEST(TuvasilParentheses, ErreursDeSignes) {
    auto inverse = [](const Text& s) { return s == U" +" ? Text(U" -") : Text(U" +"); };
    for (std::uint64_t graine = 1; graine <= 1000; ++graine) {
        Random rnd = source(graine);
        const QuestionAlgebre q = genereParentheses(static_cast<int>(graine % 10), rnd);
        SCOPED_TRACE(u8(q.enonce));
        const auto& m = q.morceaux;
        auto ligne = [&](const Text& s4, const Text& s8) {
            return evalue(m[1] + m[2] + m[3] + s4 + m[5] + s8 + m[7], q.lettre, 2).value;
        };
        EXPECT_EQ(ligne(m[4], m[8]), q.valeurs[2]);
        std::multiset<long long> attendu{ligne(inverse(m[4]), m[8]), ligne(m[4], inverse(m[8]))};
        std::multiset<long long> obtenu{q.valeurs[3], q.valeurs[4]};
        EXPECT_EQ(obtenu, attendu);
        EXPECT_EQ(q.valeurs[5], ligne(inverse(m[4]), inverse(m[8])));
    }
}

int nbTermes(const QuestionAlgebre& q) {
    return evalue(q.enonce, q.lettre, 1).terms;
}

// The signed terms of a bracket-free sum in their order, as texts: " - 3 a", " + 4".
std::vector<std::string> termesEnOrdre(TextView ligne) {
    std::vector<std::string> t;
    std::string s = u8(ligne);
    if (!s.starts_with(" -")) s = " +" + s;
    size_t debut = 0;
    while (debut < s.size()) {
        size_t fin = std::min(s.find(" +", debut + 2), s.find(" -", debut + 2));
        if (fin == std::string::npos) fin = s.size();
        t.push_back(s.substr(debut, fin - debut));
        debut = fin;
    }
    return t;
}

std::multiset<std::string> termes(TextView ligne) {
    const std::vector<std::string> t = termesEnOrdre(ligne);
    return {t.begin(), t.end()};
}

TEST(TuvasilTermesSemblables, GenresSelonLeScore) {
    for (int score = -1; score <= 11; ++score) {
        SCOPED_TRACE(score);
        const int attendus = score >= 0 && score <= 5 ? 2 : score <= 7 && score >= 0 ? 4 : 6;
        for (std::uint64_t graine = 1; graine <= 300; ++graine) {
            Random rnd = source(graine * 31 + static_cast<std::uint64_t>(score + 1));
            const QuestionAlgebre q = genereTermesSemblables(score, rnd);
            SCOPED_TRACE(u8(q.enonce));
            EXPECT_EQ(nbTermes(q), attendus);
            const auto& m = q.morceaux;
            if (score >= 0 && score <= 5) {
                // A single letter term; the hint adds its coefficients.
                EXPECT_EQ(q.valeurs[0], 0);
                const size_t egal = m[7].find(U" = ");
                ASSERT_NE(egal, Text::npos) << u8(m[7]);
                EXPECT_EQ(evalue(m[7].substr(0, egal), q.lettre, 0).value, q.valeurs[1]);
                EXPECT_EQ(evalue(m[7].substr(egal + 3), q.lettre, 0).value, q.valeurs[1]);
            } else {
                EXPECT_TRUE(m[7].empty());
                // The same terms, letter terms first.
                EXPECT_EQ(termes(m[8]), termes(q.enonce)) << u8(m[8]);
                bool constanteVue = false;
                for (const std::string& t : termesEnOrdre(m[8])) {
                    const bool lettre = t.ends_with(" " + u8(q.lettre));
                    EXPECT_FALSE(lettre && constanteVue) << u8(m[8]);
                    constanteVue = constanteVue || !lettre;
                }
            }
            if (score == 3) {
                EXPECT_LT(q.valeurs[1], 0);
            }
            if (score == 4 || score == 5) {
                EXPECT_TRUE(u8(q.enonce).starts_with(" -"));
            }
            // The hidden coefficient 1 written out, at scores 1 to 3.
            if (score >= 1 && score <= 3) {
                const bool cache = score == 1 || termes(q.enonce).count(" - " + u8(q.lettre)) ||
                                   u8(q.enonce).starts_with(" " + u8(q.lettre));
                EXPECT_EQ(!m[8].empty(), cache);
                if (cache) {
                    EXPECT_TRUE(contient(m[8], U" 1 " + q.lettre)) << u8(m[8]);
                }
            }
            if (score == 0 || score == 4 || score == 5) {
                EXPECT_TRUE(m[8].empty());
            }
        }
    }
}

// Which product-kind a question of Tuvasil1 is, read from its text.
std::string genreProduit(const QuestionProduits& p) {
    // The letter as L, so that the patterns are built once.
    std::string e = u8(p.question.enonce);
    std::replace(e.begin(), e.end(), u8(p.question.lettre)[0], 'L');
    static const std::pair<const char*, std::regex> genres[] = {
        {"0", std::regex("^ L x [2-9]$")},
        {"1", std::regex("^ L x 1$")},
        {"2", std::regex("^ L x 0$")},
        {"3", std::regex("^ L x \\( - [2-9] \\)$")},
        {"4", std::regex("^ [2-9] x \\( [2-9] L \\)$")},
        {"5", std::regex("^( -)? [2-9] x \\(( -)? [2-9] L \\)$")},
    };
    for (const auto& [nom, motif] : genres)
        if (std::regex_match(e, motif)) return nom;
    return p.question.nbTermesAttendus == 2 ? "6-7" : "8-9";
}

TEST(TuvasilProduits, GenresEtIndicesSelonLeScore) {
    const std::string droitEssai = "                  tu as le droit à un autre essai ";
    for (int score = 0; score <= 9; ++score) {
        SCOPED_TRACE(score);
        std::map<std::string, int> vus;
        int avecZero = 0;
        for (std::uint64_t graine = 1; graine <= 1000; ++graine) {
            Random rnd = source(graine * 13 + static_cast<std::uint64_t>(score));
            const QuestionProduits p = genereProduits(score, rnd);
            const QuestionAlgebre& q = p.question;
            SCOPED_TRACE(u8(q.enonce));
            const std::string genre = genreProduit(p);
            ++vus[genre];
            const std::string indice = u8(p.texteMessage);
            if (genre == "4" || genre == "5") {
                // A reminder of the product of the two numbers, true as written.
                ASSERT_TRUE(indice.starts_with(std::string(25, ' ') + " ")) << indice;
                const size_t egal = indice.rfind(" =");
                EXPECT_EQ(evalue(fromUtf8(indice.substr(0, egal)), q.lettre, 0).value,
                          q.valeurs[1]);
                EXPECT_EQ(evalue(fromUtf8(indice.substr(egal + 2)), q.lettre, 0).value,
                          q.valeurs[1]);
                if (genre == "5") {
                    EXPECT_LT(std::count(indice.begin(), indice.end(), '-'), 4);
                }
            } else if (genre == "3" || score > 5) {
                EXPECT_EQ(indice, droitEssai);
            }
            const bool zero = contient(q.enonce, U" x 0");
            avecZero += zero;
            if (genre == "8-9" && score < 8) {
                EXPECT_FALSE(zero);
            }
            if (genre == "5") {
                EXPECT_NE(u8(q.enonce).find('-'), std::string::npos);
            }
        }
        if (score <= 5) {
            EXPECT_EQ(vus[std::to_string(score)], 1000);
        } else {
            EXPECT_NEAR(vus["6-7"], 500, 60);
            EXPECT_NEAR(vus["8-9"], 500, 60);
            // Kinds 6 and 7 always may hold "x 0", kinds 8 and 9 only from 8 points.
            EXPECT_NEAR(avecZero, score < 8 ? 200 : 400, 60);
        }
    }
}

TEST(TuvasilCarres, GenresSelonLeScore) {
    for (int score = -1; score <= 11; ++score) {
        SCOPED_TRACE(score);
        const int attendus = score == 1 || score == 2 ? 2 : score >= 0 && score <= 5 ? 1 : 3;
        int carreDabord = 0, positifs = 0;
        for (std::uint64_t graine = 1; graine <= 1000; ++graine) {
            Random rnd = source(graine * 17 + static_cast<std::uint64_t>(score + 1));
            const QuestionAlgebre q = genereCarres(score, rnd);
            SCOPED_TRACE(u8(q.enonce));
            const auto& m = q.morceaux;
            const Text L = U" " + q.lettre;
            EXPECT_EQ(q.nbTermesAttendus, attendus);
            EXPECT_EQ(nbTermes(q), attendus);
            EXPECT_TRUE(contient(m[9], U"²"));
            EXPECT_NE(attendues(q), (std::array<long long, 3>{}));
            // The reminder: a true equality whose right side the answer holds.
            const size_t egal = m[7].find(U" = ");
            ASSERT_NE(egal, Text::npos);
            const Text gauche = m[7].substr(0, egal);
            const Text droite = m[7].substr(egal + 3);
            EXPECT_EQ(valeursDe(gauche, q.lettre), valeursDe(droite, q.lettre)) << u8(m[7]);
            if (score == 5) {
                EXPECT_EQ(m[7], q.enonce + U" = " + m[8]);
            } else {
                EXPECT_TRUE(contient(m[9], droite)) << u8(m[7]);
                // At 3 and 4 points the reminder is the plain a x a = a ².
                if (score != 3 && score != 4) {
                    EXPECT_TRUE(contient(q.enonce, gauche)) << u8(m[7]);
                }
            }
            if (score == 0) {
                EXPECT_EQ(q.enonce, L + U" x" + L);
            }
            if (score == 1 || score == 2) carreDabord += q.enonce.starts_with(L + U" x");
            if (score == 4) positifs += !contient(q.enonce, U"-");
            if (score == 5) {
                EXPECT_TRUE(q.enonce.ends_with(U" ) ²"));
            }
        }
        if (score == 1 || score == 2) {
            EXPECT_NEAR(carreDabord, 500, 60);
        }
        if (score == 4) {
            EXPECT_NEAR(positifs, 250, 50);
        }
    }
}

// About Times New Roman 20: every question fits.
double parCaractere(const Text& t) {
    return 10.0 * static_cast<double>(t.size());
}

// Seven questions in eight too wide, picked by the text itself.
double presqueToujoursTropLarge(const Text& t) {
    return std::hash<Text>{}(t) % 8 == 0 ? 100.0 : 1000.0;
}

using Boucle = std::function<Text(Random&, const LargeurTexte&)>;

struct CasBoucle {
    const char* nom;
    Boucle boucle;
};

const CasBoucle boucles[] = {
    {"like terms",
     [](Random& rnd, const LargeurTexte& l) {
         return genereTermesSemblablesEtroits(8, rnd, l).enonce;
     }},
    {"squares",
     [](Random& rnd, const LargeurTexte& l) { return genereCarresEtroits(8, rnd, l).enonce; }},
};

TEST(TuvasilBoucles, LaQuestionTientEtLaBoucleSeTermine) {
    for (const CasBoucle& c : boucles) {
        SCOPED_TRACE(c.nom);
        const struct {
            LargeurTexte largeur;
            bool plupartTropLarges;
        } mesures[] = {{parCaractere, false}, {presqueToujoursTropLarge, true}};
        for (const auto& [largeur, plupartTropLarges] : mesures) {
            int tirages = 0;
            for (std::uint64_t graine = 1; graine <= 300; ++graine) {
                Horloge h;
                Random rnd = source(graine, h);
                const Text e = c.boucle(rnd, largeur);
                EXPECT_LT(largeur(e), largeurMaxQuestion) << u8(e);
                EXPECT_LE(h.lectures, tiragesMaxQuestion);
                tirages += h.lectures;
            }
            if (plupartTropLarges) {
                EXPECT_GT(tirages, 4 * 300);
            }
        }
    }
}

// Under a measure that no question meets, the loop still stops, keeps the narrowest question,
// and its draws differ though the clock stands still.
TEST(TuvasilBoucles, SansQuestionQuiTientLaBoucleGardeLaPlusEtroite) {
    for (const CasBoucle& c : boucles) {
        SCOPED_TRACE(c.nom);
        Horloge h;
        Random rnd = source(5, h);
        std::vector<Text> vues;
        const Text e = c.boucle(rnd, [&vues](const Text& t) {
            vues.push_back(t);
            return 1000.0 + static_cast<double>(t.size());
        });
        EXPECT_EQ(h.lectures, tiragesMaxQuestion);
        ASSERT_EQ(vues.size(), static_cast<size_t>(tiragesMaxQuestion));
        const size_t plusCourte =
            std::min_element(vues.begin(), vues.end(), [](const Text& a, const Text& b) {
                return a.size() < b.size();
            })->size();
        EXPECT_EQ(e.size(), plusCourte);
        EXPECT_GT(std::set<Text>(vues.begin(), vues.end()).size(), 50u);
    }
}

TEST(TuvasilBoucles, ProduitsCourts) {
    for (int score = 0; score <= 9; ++score) {
        SCOPED_TRACE(score);
        std::set<std::string> genres;
        for (std::uint64_t graine = 1; graine <= 500; ++graine) {
            Horloge h;
            Random rnd = source(graine * 3 + static_cast<std::uint64_t>(score), h);
            const QuestionProduits p = genereProduitsCourts(score, rnd);
            EXPECT_LT(p.question.enonce.size(), longueurMaxProduits) << u8(p.question.enonce);
            EXPECT_LE(h.lectures, tiragesMaxQuestion);
            genres.insert(genreProduit(p));
        }
        // Throwing long questions away starves no kind.
        if (score > 5) {
            EXPECT_EQ(genres, (std::set<std::string>{"6-7", "8-9"}));
        }
    }
}

} // namespace
