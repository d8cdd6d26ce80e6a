#include <gtest/gtest.h>

#include <set>
#include <string>

#include "programs/hepsin/questions.h"

namespace {
using namespace hepsin;

// A clock that moves, so that each reseed gives new draws.
Random source(std::uint64_t graine) {
    double t = 36000;
    return Random(graine, [t]() mutable { return t += 0.37; });
}

// ---- generators ----

TEST(GenereAngleMesure, MeasuresByScoreUntilAFreeOneHasBeenDrawn) {
    const struct {
        int score;
        bool libres;
        int min, max, pas, reste;
        bool libre;
    } cas[] = {
        {0, false, 10, 170, 10, 0, false}, {1, false, 10, 170, 10, 0, false},
        {2, false, 5, 175, 10, 5, false},  {3, false, 5, 175, 10, 5, false},
        {4, false, 4, 180, 1, 0, true},    {9, false, 4, 180, 1, 0, true},
        {-1, false, 4, 180, 1, 0, true},   {0, true, 4, 180, 1, 0, true},
        {2, true, 4, 180, 1, 0, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE("score " + std::to_string(c.score) + (c.libres ? " libres" : ""));
        Random rnd = source(7);
        std::set<int> mesures, cotes;
        for (int i = 0; i < 3000; ++i) {
            const Angle a = genereAngleMesure(c.score, c.libres, rnd);
            ASSERT_GE(a.mesure, c.min);
            ASSERT_LE(a.mesure, c.max);
            ASSERT_EQ(a.mesure % c.pas, c.reste) << a.mesure;
            ASSERT_EQ(a.premierCote % 30, 0);
            ASSERT_EQ(a.secondCote, a.premierCote + a.mesure);
            ASSERT_EQ(a.libre, c.libre);
            mesures.insert(a.mesure);
            cotes.insert(a.premierCote);
        }
        EXPECT_EQ(mesures.size(), static_cast<size_t>((c.max - c.min) / c.pas + 1));
        EXPECT_EQ(cotes, (std::set<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
    }
}

TEST(GenereAngleEstimation, AnyMeasureOnAFirstSideOf15Degrees) {
    for (int score : {0, 10, 24, -7}) {
        SCOPED_TRACE(score);
        Random rnd = source(11);
        std::set<int> mesures, cotes;
        for (int i = 0; i < 4000; ++i) {
            const Angle a = genereAngleEstimation(score, rnd);
            ASSERT_GE(a.mesure, 4);
            ASSERT_LE(a.mesure, 180);
            ASSERT_EQ(a.premierCote % 15, 0);
            ASSERT_LE(a.premierCote, 345);
            ASSERT_EQ(a.secondCote, a.premierCote + a.mesure);
            mesures.insert(a.mesure);
            cotes.insert(a.premierCote);
        }
        EXPECT_EQ(mesures.size(), 177u);
        EXPECT_EQ(cotes.size(), 24u);
    }
}

TEST(GenereAngle, ReseedsFromTheClockFirst) {
    // Same state, other clock: other question.
    Random a(5, [] { return 100.0; }), b(5, [] { return 200.0; });
    int differentes = 0;
    for (int i = 0; i < 20; ++i)
        differentes += genereAngleEstimation(0, a).mesure != genereAngleEstimation(0, b).mesure;
    EXPECT_GT(differentes, 10);
}

// ---- texts ----

TEST(TexteEspace, ABlankBeforeEachDigit) {
    EXPECT_EQ(texteEspace(7), U" 7");
    EXPECT_EQ(texteEspace(45), U" 4 5");
    EXPECT_EQ(texteEspace(180), U" 1 8 0");
    EXPECT_EQ(valeurChiffres(U""), 0);
    EXPECT_EQ(valeurChiffres(U" 2 0 0"), 200);
    EXPECT_EQ(valeurChiffres(U" 9"), 9);
}

// ---- answer editor ----

TEST(SaisitTouche, DigitsBackspaceAndPrompts) {
    const struct {
        const char32_t* avant;
        char32_t touche;
        const char32_t* apres;
        const char32_t* message;
    } cas[] = {
        {U"", U'4', U" 4", U""},
        {U" 4", U'5', U" 4 5", U""},
        {U"", U'0', U"", U""},             // a first 0 is refused
        {U" 1", U'0', U" 1 0", U""},       // a later one is not
        {U" 1 2 3", U'4', U" 1 2 3", U""}, // three digits at most
        {U" 4 5", U'\b', U" 4", U""},
        {U" 4", U'\b', U"", U""},
        {U"", U'\b', U"", U""},
        {U"", U'a', U"", kQuelleMesure},
        {U"", U' ', U"", kQuelleMesure},
        {U"", U'=', U"", kQuelleMesure},
        {U" 3", U'a', U" 3", kAppuieEntree},
        {U" 1 2 3", U'-', U" 1 2 3", kAppuieEntree},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(toUtf8(c.avant) + " + " + toUtf8(Text(1, c.touche)));
        const Saisie s = saisitTouche(c.avant, c.touche);
        EXPECT_EQ(s.reponse, c.apres);
        EXPECT_EQ(s.message, c.message);
    }
}

// ---- scoring of an estimate ----

TEST(NoteEstimation, DistanceRowsThenAcuteAndObtusePenaltiesThenFloor) {
    const char32_t* const exact = U"  Excellent, tu marques 5 points  ";
    const char32_t* const deux = U"  BRAVO, tu marques 2 points  ";
    const char32_t* const un = U"  BRAVO, tu marques 1 point  ";
    const char32_t* const rien = U"  il y a trop d'écart, tu ne marques rien  ";
    const char32_t* const perd = U"  Dommage, tu perds 1 point  ";
    const char32_t* const obtus = U" C'est un angle obtus, tu perds 5 points ";
    const char32_t* const aigu = U" C'est un angle aigu, tu perds 5 points ";
    const char32_t* const trop = U" Il est inférieur à 180°, tu perds 5 points";
    const struct {
        int score, valeur, mesure;
        int apres;
        const char32_t* message;
    } cas[] = {
        {3, 200, 20, -2, trop}, // not floored
        {0, 181, 170, -5, trop},   {3, 180, 180, 8, exact}, {3, 46, 50, 5, deux},
        {3, 54, 50, 5, deux},      {3, 45, 50, 4, un},      {3, 59, 50, 4, un},
        {3, 40, 50, 3, rien},      {3, 69, 50, 3, rien},    {3, 70, 50, 2, perd},
        {3, 30, 50, 2, perd},      {0, 30, 50, 0, perd}, // floored
        {3, 60, 120, 0, obtus},                          // -1 then -5, floored
        {10, 60, 120, 4, obtus},                         //
        {3, 130, 90, 2, perd},                           // no penalty from 85 to 95
        {3, 91, 84, 0, aigu},                            // +1 then -5
        {10, 91, 84, 6, aigu},                           //
        {3, 90, 120, 2, perd},                           // exactly 90: never a penalty
        {3, 90, 60, 2, perd},                            //
        {3, 89, 96, 0, obtus},                           // +1 then -5, floored
        {3, 91, 85, 4, un},                              // 85 is not acute
        {3, 89, 95, 4, un},                              // 95 is not obtuse
        {0, 0, 7, 1, un},                                // an empty answer counts as 0
        {19, 100, 100, 24, exact},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.score) + ": " + std::to_string(c.valeur) + " for " +
                     std::to_string(c.mesure));
        const Note n = noteEstimation(c.score, c.valeur, c.mesure);
        EXPECT_EQ(n.nbPoints, c.apres);
        EXPECT_EQ(n.message, c.message);
    }
}

} // namespace
