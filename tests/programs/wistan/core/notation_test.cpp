// Judging an estimate: the relative error in single precision, the bands with their bounds
// included, and the help on rounded operands.
#include <gtest/gtest.h>

#include <cmath>

#include "programs/wistan/generateur.h"
#include "programs/wistan/notation.h"

namespace {
using namespace wistan;

TEST(NotationWistan, EstimatesFallInTheirBands) {
    const struct {
        const char* quoi;
        float estimation, resultat;
        int points;
    } cas[] = {
        {"exact", 1234, 1234, 10},
        {"4 % off", 960, 1000, 10},
        // In single precision 1 - 0.9 lies just above 0.1; in double it would score 5.
        {"0.9 x", 900, 1000, 1},
        // 19/20 in single precision lies just below 0.95; in double it would score 10.
        {"20/19 x", 2000, 1900, 5},
        {"twice", 2000, 1000, 0},
        {"half", 500, 1000, 0},
        {"three times", 3000, 1000, -5},
        {"nothing typed", 0, 1000, -5},
        {"8 digits on a small result", 99999999.0f, 12, -5},
    };
    for (const auto& c : cas)
        EXPECT_EQ(bandeDe(ecartRelatif(c.estimation, c.resultat)).points, c.points) << c.quoi;
}

TEST(NotationWistan, BandBoundsAreIncluded) {
    const float bornes[] = {0.05f, 0.1f, 0.25f, 0.5f, 1.0f};
    const int points[] = {10, 5, 1, 0, -5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bandeDe(bornes[i]).points, points[i]);
        if (i < 4) {
            EXPECT_EQ(bandeDe(std::nextafter(bornes[i], 2.0f)).points, points[i + 1]);
        }
    }
    EXPECT_EQ(bandeDe(0).points, 10);
}

// Each band's distances keep the shot's centre 3 points inside the ring of its value.
TEST(NotationWistan, ShotsLandInTheirRings) {
    const struct {
        double interieur, exterieur;
    } anneaux[] = {{0, 30}, {30, 60}, {60, 90}, {90, 120}, {120, 150}};
    float bas = 0;
    for (int i = 0; i < 5; ++i) {
        const Bande& b = bandes()[i];
        for (float e : {bas, b.borne}) {
            const float r = b.pente * e + b.base;
            EXPECT_GE(r - 3, anneaux[i].interieur) << i;
            EXPECT_LE(r + 3, anneaux[i].exterieur) << i;
        }
        bas = b.borne;
    }
    EXPECT_EQ(std::u32string(bandes()[1].commentaire), U"Trés bien, tu marques 5 points");
}

TEST(NotationWistan, HelpCalculatesOnRoundedOperands) {
    const struct {
        int type;
        float operande1, operande2;
        const char32_t* texte;
        float resultat;
    } cas[] = {
        {Multiplication, 37, 285, U" 40 ×  300 =  12 000", 12000},
        // 7 stays 7, 4 536 / 7 = 648 rounds to 600, and the dividend shown is 7 x 600.
        {Division, 4536, 7, U" 4 200 :  7 =   600", 600},
        {Addition, 1234, 5678, U" 1 000 +  6 000 =  7 000", 7000},
        {Soustraction, 9012, 348, U" 9 000 -  300 =  8 700", 8700},
        {Multiplication, 9999, 999, U" 10 000 × 1 000 =  10 000 000", 10000000},
        {Division, 989901, 99, U" 1 000 000 :   100 =  10 000", 10000},
    };
    for (const auto& c : cas) {
        const Aide a = calculeAide(c.type, c.operande1, c.operande2);
        EXPECT_EQ(toUtf8(a.texte), toUtf8(c.texte));
        EXPECT_EQ(a.resultatArrondi, c.resultat);
    }
    const Aide d = calculeAide(Division, 4536, 7);
    EXPECT_EQ(d.arrondi1, 4200);
    EXPECT_EQ(d.arrondi2, 7);
}

} // namespace
