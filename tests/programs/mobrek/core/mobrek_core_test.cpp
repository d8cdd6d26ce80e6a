// Mobrek's word list, its draws over many seeded games, the step editor and the step rules.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "programs/mobrek/generateurs.h"
#include "programs/mobrek/mots.h"

namespace {
using namespace mobrek;

std::string s(const Text& t) {
    return toUtf8(t);
}

TEST(Mots, EntriesKeepTheirNumbersAndBlanks) {
    const struct {
        int n;
        const char* mot;
        const char* indice;
    } cas[] = {
        {1, "un", "Nombre solitaire"},
        {9, "cent", "Nombre "},
        {13, "date", "arrête le temps "},
        {22, "zéro", "Vaut rien"},
        {69, "treize", "Nombre "},
        {83, "losange", "Ses  diagonales sont perpendiculaires"},
        {121, "sécantes", "Elles se coupent"},
        {143, "intervalle", "Entre deux nombres"},
        {144, "médiatrice", "Axe de symétrie d'un segment"},
        {166, "perpendiculaires", "À angles droits"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(s(kMots[c.n - 1].mot), c.mot);
        EXPECT_EQ(s(kMots[c.n - 1].indice), c.indice);
    }
    int nombre = 0;
    for (const MotIndice& m : kMots)
        nombre += s(m.indice) == "Nombre ";
    EXPECT_EQ(nombre, 11);
}

TEST(Mots, OrderedByLengthInLetters) {
    const struct {
        int lettres, premier, dernier;
    } longueurs[] = {{4, 1, 22},     {5, 23, 49},    {6, 50, 71},    {7, 72, 99},
                     {8, 100, 124},  {9, 125, 138},  {10, 139, 148}, {11, 149, 156},
                     {12, 157, 161}, {14, 162, 163}, {15, 164, 165}, {16, 166, 166}};
    for (const auto& l : longueurs)
        for (int n = l.premier; n <= l.dernier; ++n) {
            const size_t taille = Text(kMots[n - 1].mot).size();
            if (l.lettres == 4)
                EXPECT_TRUE(taille >= 2 && taille <= 4) << n;
            else
                EXPECT_EQ(taille, size_t(l.lettres)) << n;
        }
}

TEST(TireMot, BandsByPointsNeverOneOfTheThreeBefore) {
    const struct {
        int points, premier, dernier;
    } bandes[] = {{0, 1, 22},    {10, 1, 22},   {11, 23, 68},   {30, 23, 68},
                  {31, 70, 120}, {60, 70, 120}, {61, 122, 143}, {99, 122, 143}};
    for (const auto& b : bandes) {
        SCOPED_TRACE(b.points);
        EXPECT_EQ(bandeMots(b.points).premier, b.premier);
        EXPECT_EQ(bandeMots(b.points).dernier, b.dernier);
        std::array<int, 5> derniers{};
        std::set<int> vus;
        Random rnd(b.points + 1);
        for (int i = 0; i < 3000; ++i) {
            const std::array<int, 5> avant = derniers;
            const int mot = tireMot(b.points, derniers, rnd);
            ASSERT_GE(mot, b.premier);
            ASSERT_LE(mot, b.dernier);
            ASSERT_NE(mot, avant[1]);
            ASSERT_NE(mot, avant[2]);
            ASSERT_NE(mot, avant[3]);
            ASSERT_EQ(derniers[1], mot);
            ASSERT_EQ(derniers[2], avant[1]);
            ASSERT_EQ(derniers[4], avant[3]);
            vus.insert(mot);
        }
        EXPECT_EQ(vus.size(), size_t(b.dernier - b.premier + 1));
        EXPECT_FALSE(vus.count(69) || vus.count(121));
    }
}

TEST(PlaceLettres, EachLetterOnItsOwnCellNeverTheGluttons) {
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        Random rnd(seed);
        const Text mot = kMots[(seed * 7) % 143].mot;
        const Plateau p = placeLettres(mot, rnd);
        ASSERT_GE(p.caseGlouton, 0);
        ASSERT_LT(p.caseGlouton, kNombreCases);
        EXPECT_EQ(s(p.cases[p.caseGlouton]), " ");
        std::set<int> occupees;
        Text lu;
        for (size_t i = 0; i < mot.size(); ++i) {
            const int k = p.caseLettre[i];
            ASSERT_NE(k, p.caseGlouton);
            ASSERT_TRUE(occupees.insert(k).second) << "two letters on cell " << k;
            lu += p.cases[k];
        }
        EXPECT_EQ(s(lu), s(mot));
        const auto vides =
            std::count_if(p.cases.begin(), p.cases.end(), [](const Text& t) { return t.empty(); });
        EXPECT_EQ(size_t(vides), kNombreCases - 1 - mot.size());
    }
}

TEST(SaisiePas, SignThenOneOrTwoDigitsNoLeadingZero) {
    const struct {
        const char32_t* avant;
        char32_t touche;
        const char32_t* apres;
        bool verifie;
        const char* message;
        char32_t signe;
    } cas[] = {
        {U"", U'+', U"+", false, "", U'+'},
        {U"", U'-', U"-", false, "", U'-'},
        {U"+", U'-', U"+", false, "", 0},
        {U"+", U'0', U"+", false, "", 0},
        {U"-", U'0', U"-", false, "", 0},
        {U"+1", U'0', U"+10", false, "", 0},
        {U"-9", U'9', U"-99", false, "", 0},
        {U"-99", U'9', U"-99", false, "", 0},
        {U"", U'0', U"", false, "", 0},
        {U"", U'5', U"", false, "n'oublie pas le signe", 0},
        {U"+", U'x', U"+", false, " le déplacement est un nombre relatif", 0},
        {U"", U'Z', U"", false, " le déplacement est un nombre relatif", 0},
        {U"+12", U'a', U"+12", false, "", 0},
        {U"+", U'*', U"+", false, "", 0},
        {U"+3", U'\r', U"+3", true, "", 0},
        {U"-10", U'=', U"-10", true, "", 0},
        {U"+", U'\r', U"+", false, "", 0},
        {U"", U'\r', U"", false, "", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("\"" + s(c.avant) + "\" + " + s(Text(1, c.touche)));
        Text pas = c.avant;
        const IssuePas issue = saisiePas(pas, c.touche);
        EXPECT_EQ(s(pas), s(c.apres));
        EXPECT_EQ(issue.verify, c.verifie);
        EXPECT_EQ(issue.redraw, !c.verifie);
        EXPECT_EQ(s(issue.message), c.message);
        EXPECT_EQ(issue.signe, c.signe);
        EXPECT_FALSE(issue.retour);
    }
}

TEST(SaisiePas, BackspaceDropsOneCharacter) {
    const struct {
        const char32_t *avant, *apres;
        bool retour;
    } cas[] = {{U"+12", U"+1", true}, {U"-", U"", true}, {U"", U"", false}};
    for (const auto& c : cas) {
        Text pas = c.avant;
        const IssuePas issue = saisiePas(pas, U'\b');
        EXPECT_EQ(s(pas), s(c.apres));
        EXPECT_EQ(issue.retour, c.retour);
    }
}

TEST(JugePas, PointsAndMessageOfEachStep) {
    const struct {
        int caseGlouton, pas;
        const char32_t* contenu;
        bool oeil;
        GenrePas genre;
        int points;
        const char* message;
    } cas[] = {
        {5, 3, U"c", false, GenrePas::BonneLettre, 2, "Bravo, continue"},
        {5, 3, U"c", true, GenrePas::BonneLettre, 1, "Bravo, continue"},
        {5, -2, U"x", false, GenrePas::MauvaiseLettre, 0, "ce n'est pas la bonne lettre"},
        {5, -2, U"x", true, GenrePas::MauvaiseLettre, -2, "ce n'est pas la bonne lettre"},
        {5, 1, U"", false, GenrePas::CaseVide, -2, "il n'y a pas de lettre"},
        {5, 1, U"", true, GenrePas::CaseVide, -2, "il n'y a pas de lettre"},
        {0, 20, U"c", false, GenrePas::BonneLettre, 2, "Bravo, continue"},
        {0, -1, U"", false, GenrePas::Sortie, -5, "tu es sorti du cadre"},
        {20, 1, U"", false, GenrePas::Sortie, -5, "tu es sorti du cadre"},
        {3, 99, U"", true, GenrePas::Sortie, -5, "tu es sorti du cadre"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.caseGlouton) + " " + std::to_string(c.pas));
        const Pas p = jugePas(c.caseGlouton, c.pas, c.contenu, U"c", c.oeil);
        EXPECT_EQ(p.genre, c.genre);
        EXPECT_EQ(p.points, c.points);
        EXPECT_EQ(s(p.message), c.message);
    }
}

} // namespace
