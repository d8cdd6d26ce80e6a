#include "programs/fenmarq/lettres.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
using namespace fenmarq;

// Words written with one blank between them, as the screens print them with two.
std::string doubles(const std::string& mots) {
    std::string out;
    for (char c : mots)
        out += c == ' ' ? std::string("  ") : std::string(1, c);
    return out;
}

std::array<int, 13> chiffresDe(long long n) {
    std::array<int, 13> c{};
    for (int i = 1; i <= 12 && n > 0; ++i, n /= 10)
        c[i] = static_cast<int>(n % 10);
    return c;
}

Random source(std::uint64_t graine) {
    double t = 0;
    return Random(graine, [t]() mutable { return t += 0.01; });
}

TEST(CentainesEnLettres, Examples) {
    const std::map<int, const char*> cas = {
        {1, "un"},
        {10, "dix"},
        {11, "onze"},
        {17, "dix-sept"},
        {20, "vingt"},
        {21, "vingt et un"},
        {22, "vingt deux"},
        {61, "soixante et un"},
        {70, "soixante dix"},
        {71, "soixante et onze"},
        {77, "soixante dix-sept"},
        {80, "quatre-vingt"},
        {81, "quatre-vingt un"},
        {90, "quatre-vingt dix"},
        {91, "quatre-vingt onze"},
        {100, "cent"},
        {101, "cent un"},
        {200, "deux cents"},
        {201, "deux cent un"},
        {280, "deux cent quatre-vingt"},
        {999, "neuf cent quatre-vingt dix-neuf"},
    };
    for (const auto& [n, mots] : cas)
        EXPECT_EQ(toUtf8(centainesEnLettres(n, kListesMots)), doubles(mots)) << n;
}

TEST(NombreEnLettres, WholeNumbersAnswersAndPatterns) {
    const struct {
        long long n;
        const char* mots;
        int tailleTire;
        const char* reponse; // empty: not checked
        const char* modele;
    } cas[] = {
        {1007, " mille sept", 4, " 1   0 0 7", " _   _ _ _ "},
        {503, " cinq cent trois", 3, " 5 0 3", " _ _ _ "},
        {2030405, " deux millions trente mille quatre cent cinq", 7, " 2   0 3 0   4 0 5",
         " _   _ _ _   _ _ _ "},
        {1000005, " un million cinq", 7, "", ""},
        {200000, " deux cents mille", 6, "", ""},
        {80000, " quatre-vingt mille", 5, "", ""},
        {1000, " mille", 4, " 1   0 0 0", ""},
        {21000, " vingt et un mille", 5, "", ""},
        {1000000, " un million", 7, "", ""},
        {2000000, " deux millions", 7, "", ""},
        {3000000000, "trois milliards", 10, "", ""},
        {1001001001, "un milliard un million mille un", 10, "", ""},
        {80000000000, "quatre-vingt milliards", 11, " 8 0   0 0 0   0 0 0   0 0 0",
         " _ _   _ _ _   _ _ _   _ _ _ "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        const NombreTire n = decritNombre(chiffresDe(c.n), kListesMots);
        EXPECT_EQ(toUtf8(enLettres(n)), doubles(c.mots));
        EXPECT_EQ(n.tailleNombreTire, c.tailleTire);
        if (*c.reponse) {
            EXPECT_EQ(toUtf8(n.reponseAttendue), c.reponse);
        }
        if (*c.modele) {
            EXPECT_EQ(toUtf8(n.modele), c.modele);
        }
    }
}

// The running sum is rounded at each group: 0.3 a character gives 5, then 9.5 (10), then 16,
// where the whole text, 51 characters, would measure 15.
TEST(NombreEnLettres, WidthRoundsTheRunningSumAtEachGroup) {
    const NombreTire n = decritNombre(chiffresDe(2030405), kListesMots);
    EXPECT_EQ(largeurTexte(n, [](const Text& t) { return 0.3 * t.size(); }), 16);
}

// The words read back as a number, and the rules of their writing, by a reader of its own.
long long relit(const Text& texte, std::vector<std::string>& fautes) {
    const std::map<std::string, int> valeurs = {
        {"un", 1},           {"deux", 2},      {"trois", 3},      {"quatre", 4},
        {"cinq", 5},         {"six", 6},       {"sept", 7},       {"huit", 8},
        {"neuf", 9},         {"dix", 10},      {"onze", 11},      {"douze", 12},
        {"treize", 13},      {"quatorze", 14}, {"quinze", 15},    {"seize", 16},
        {"dix-sept", 17},    {"dix-huit", 18}, {"dix-neuf", 19},  {"vingt", 20},
        {"trente", 30},      {"quarante", 40}, {"cinquante", 50}, {"soixante", 60},
        {"quatre-vingt", 80}};
    const std::string s = toUtf8(texte);
    std::vector<std::string> mots;
    size_t debut = s.rfind("  ", 0) == 0 ? 2 : 0;
    while (debut <= s.size()) {
        const size_t fin = std::min(s.find("  ", debut), s.size());
        mots.push_back(s.substr(debut, fin - debut));
        debut = fin + 2;
    }
    long long total = 0, groupe = 0;
    for (size_t i = 0; i < mots.size(); ++i) {
        const std::string& m = mots[i];
        const std::string suivant = i + 1 < mots.size() ? mots[i + 1] : "";
        const bool finGroupe = suivant.empty() || suivant.rfind("mill", 0) == 0;
        if (m.empty() || m.find(' ') != std::string::npos) fautes.push_back("blanc seul: " + s);
        if (auto v = valeurs.find(m); v != valeurs.end()) {
            groupe += v->second;
        } else if (m == "et") {
            if (suivant != "un" && suivant != "onze") fautes.push_back("et " + suivant);
        } else if (m == "cent" || m == "cents") {
            if ((m == "cents") != (finGroupe && groupe > 1)) fautes.push_back(m + ": " + s);
            groupe = (groupe == 0 ? 1 : groupe) * 100;
        } else if (m == "mille") {
            total += (groupe == 0 ? 1 : groupe) * 1000;
            groupe = 0;
        } else if (m == "million" || m == "millions" || m == "milliard" || m == "milliards") {
            if ((m.back() == 's') != (groupe > 1)) fautes.push_back(m + ": " + s);
            total += groupe * (m[4] == 'i' && m[5] == 'a' ? 1000000000LL : 1000000LL);
            groupe = 0;
        } else {
            fautes.push_back("mot inconnu " + m);
        }
    }
    return total + groupe;
}

// Over many draws at every level: size or size - 1 digits, about 30 % of the digits below the
// two highest not zero, words that read back to the number and keep the writing rules.
TEST(GenereNombre, DrawsFollowTheLevelAndTheirWordsTheRules) {
    std::vector<std::string> fautes;
    for (int taille = 4; taille <= 11; ++taille) {
        int nonNuls = 0, places = 0;
        for (std::uint64_t graine = 1; graine <= 400; ++graine) {
            Random rnd = source(graine * 31 + static_cast<std::uint64_t>(taille));
            const NombreTire n = genereNombre(taille, rnd, kListesMots);
            SCOPED_TRACE(toUtf8(n.reponseAttendue));
            ASSERT_TRUE(n.tailleNombreTire == taille || n.tailleNombreTire == taille - 1);
            ASSERT_NE(n.chiffre[n.tailleNombreTire], 0);
            long long valeur = 0;
            for (int i = 12; i >= 1; --i) {
                ASSERT_TRUE(n.chiffre[i] >= 0 && n.chiffre[i] <= 9);
                if (i > taille) {
                    ASSERT_EQ(n.chiffre[i], 0);
                }
                valeur = valeur * 10 + n.chiffre[i];
            }
            for (int i = 1; i <= taille - 2; ++i, ++places)
                nonNuls += n.chiffre[i] != 0;
            EXPECT_EQ(relit(enLettres(n), fautes), valeur);
            EXPECT_EQ(enLettres(n).rfind(U"  ", 0) == 0, valeur < 1000000000LL);
            EXPECT_EQ(n.reponseAttendue.size(),
                      2 * n.tailleNombreTire + 2 * ((n.tailleNombreTire - 1) / 3));
        }
        const double part = static_cast<double>(nonNuls) / places;
        EXPECT_NEAR(part, 0.3, 0.03) << "level " << taille;
    }
    EXPECT_TRUE(fautes.empty()) << fautes.front();
}

TEST(GenereNombre, SameSeedSameNumber) {
    Random a = source(7), b = source(7), c = source(8);
    const NombreTire na = genereNombre(9, a, kListesMots), nb = genereNombre(9, b, kListesMots),
                     nc = genereNombre(9, c, kListesMots);
    EXPECT_EQ(na.chiffre, nb.chiffre);
    EXPECT_NE(na.chiffre, nc.chiffre);
}

// The answer editor: the answer before, the key, the answer after and the message. The
// expected answer has 10 characters (« 1   2 3 4 »): digits stop at 14.
TEST(SaisitReponse, KeysAndTheirMessages) {
    const struct {
        const char* avant;
        char32_t touche;
        const char* apres;
        const char32_t* message;
    } cas[] = {
        {"", U'1', " 1", U""},
        {" 1   0", U'0', " 1   0 0", U""},
        {"", U'0', "", kZero},
        // a fourth digit with no gap before the three last
        {" 1 2 3", U'4', "", kEspaces},
        {" 1   2 3 4", U'5', " 1   2 3 4", kEspaces},
        {" 1 2   3 4 5", U'6', " 1 2   3 4 5", kEspaces},
        {" 1 2   3 4", U'5', " 1 2   3 4 5", U""},
        // digits stop four characters past the expected answer, without a message
        {" 1 2 3   4 5", U'6', " 1 2 3   4 5 6", U""},
        {" 1 2 3   4 5 6", U'7', " 1 2 3   4 5 6", U""},
        // a gap after one to three digits of the first group, three of a later one
        {" 1", U' ', " 1  ", U""},
        {" 1 2 3", U' ', " 1 2 3  ", U""},
        {" 1   2 3 4", U' ', " 1   2 3 4  ", U""},
        {"", U' ', "", U""},
        {" 1  ", U' ', " 1  ", U""},
        {" 1   2", U' ', " 1   2", U""},
        {" 1   2 3", U' ', " 1   2 3", U""},
        // Backspace drops a digit with its blank, or a gap
        {" 1   2", U'\b', " 1  ", U""},
        {" 1  ", U'\b', " 1", U""},
        {"", U'\b', "", U""},
        {" 1", U'a', " 1", kEntree},
        {" 1", U'\t', " 1", kEntree},
        {"", U'a', "", kChiffres},
        {"", U'-', "", kChiffres},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string("\"") + c.avant + "\" + " + toUtf8(Text(1, c.touche)));
        const Saisie s = saisitReponse(fromUtf8(c.avant), c.touche, 10);
        EXPECT_EQ(toUtf8(s.reponse), c.apres);
        EXPECT_EQ(toUtf8(s.message), toUtf8(c.message));
        EXPECT_TRUE(s.redraw);
        EXPECT_FALSE(s.verify);
    }
}

TEST(MessageFaux, ByTheShapeOfTheAnswer) {
    const std::string compte5 = "Faux, tu dois écrire un nombre à  5 chiffres";
    const std::string compte7 = "Faux, tu dois écrire un nombre à  7 chiffres";
    const std::string regroupe = toUtf8(kRegroupe);
    const struct {
        const char* reponse;
        const char* attendue;
        int essai;
        int taille;
        std::string message, texte;
    } cas[] = {
        // 12 345 typed "123 45": its last three digits are no group of their own
        {" 1 2 3   4 5", " 1 2   3 4 5", 1, 5, regroupe, compte5},
        {" 1 2   3 4 6", " 1 2   3 4 5", 1, 5, "tu te trompes, recommence ",
         "tu te trompes, recommence "},
        {" 1 2   3 4 6", " 1 2   3 4 5", 2, 5, "tu te trompes encore, recommence ",
         "tu te trompes encore, recommence "},
        {" 1 2 3", " 1 2   3 4 5", 1, 5, compte5, compte5},
        {" 1   2 3 4", " 1   2 3 4   5 6 7", 2, 7, compte7, compte7},
        {" 1   2 3 4   5 6 7", " 1   2 3 4", 1, 4, "Faux, tu dois écrire un nombre à  4 chiffres",
         "Faux, tu dois écrire un nombre à  4 chiffres"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        const Faux f = messageFaux(fromUtf8(c.reponse), fromUtf8(c.attendue), c.essai, c.taille);
        EXPECT_EQ(toUtf8(f.message), c.message);
        EXPECT_EQ(toUtf8(f.texteMessage), c.texte);
    }
}

TEST(TexteScorePourcent, RoundsHalvesUp) {
    const struct {
        int points, possibles;
        const char* texte;
    } cas[] = {
        {3, 3, "Score =  100 %"}, {3, 6, "Score =  50 %"}, {2, 3, "Score =  67 %"},
        {1, 3, "Score =  33 %"},  {0, 3, "Score =  0 %"},  {1, 6, "Score =  17 %"},
        {1, 8, "Score =  13 %"}, // 12.5 goes up
    };
    for (const auto& c : cas)
        EXPECT_EQ(toUtf8(texteScorePourcent(c.points, c.possibles)), c.texte);
}

} // namespace
