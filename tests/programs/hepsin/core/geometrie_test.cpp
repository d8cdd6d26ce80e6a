#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "programs/hepsin/geometrie.h"

namespace {
using namespace hepsin;

std::uint32_t bits(float x) {
    return std::bit_cast<std::uint32_t>(x);
}

VariablesHepsin tables() {
    VariablesHepsin v;
    remplitTables(v);
    return v;
}

TEST(Tables, ComputedUpTo45AndCopiedBySymmetryBitForBit) {
    const VariablesHepsin v = tables();
    EXPECT_EQ(v.degre, 0.017453292);
    EXPECT_EQ(v.rayon, 120);
    for (int a = 0; a <= 45; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(bits(v.cosinus[a]), bits(static_cast<float>(std::cos(a * 0.017453292))));
        EXPECT_EQ(bits(v.moinsSinus[a]), bits(static_cast<float>(-std::sin(a * 0.017453292))));
    }
    // Each range copies from the ones before it, with the sign of its symmetry.
    for (int a = 46; a <= 360; ++a) {
        SCOPED_TRACE(a);
        float c, s;
        if (a <= 90) {
            c = -v.moinsSinus[90 - a];
            s = -v.cosinus[90 - a];
        } else if (a <= 180) {
            c = -v.cosinus[180 - a];
            s = v.moinsSinus[180 - a];
        } else {
            c = v.cosinus[360 - a];
            s = -v.moinsSinus[360 - a];
        }
        EXPECT_EQ(bits(v.cosinus[a]), bits(c));
        EXPECT_EQ(bits(v.moinsSinus[a]), bits(s));
    }
}

TEST(Tables, CloseToTheTrueValuesWithExactQuarters) {
    const VariablesHepsin v = tables();
    for (int a = 0; a <= 360; ++a) {
        SCOPED_TRACE(a);
        EXPECT_NEAR(v.cosinus[a], std::cos(a * M_PI / 180), 1e-6);
        EXPECT_NEAR(v.moinsSinus[a], -std::sin(a * M_PI / 180), 1e-6);
    }
    EXPECT_EQ(bits(v.cosinus[90]), bits(0.0f)) << "a positive zero";
    EXPECT_EQ(v.moinsSinus[90], -1.0f);
    EXPECT_EQ(v.moinsSinus[270], 1.0f);
    EXPECT_EQ(v.cosinus[180], -1.0f);
    EXPECT_EQ(v.cosinus[360], 1.0f);
}

TEST(Geometrie, PointAtADirectionWithYDown) {
    VariablesHepsin v = tables();
    v.xCentre = 350;
    v.yCentre = 200;
    const struct {
        int a, r;
        float x, y;
    } cas[] = {{0, 140, 490, 200},
               {90, 40, 350, 160},
               {180, 120, 230, 200},
               {270, 20, 350, 220},
               {360, 10, 360, 200},
               {525, 100, 350 + 100 * v.cosinus[165], 200 + 100 * v.moinsSinus[165]},
               {-1, 100, 350 + 100 * v.cosinus[359], 200 + 100 * v.moinsSinus[359]},
               {45, 0, 350, 200}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.r));
        const Point p = pointA(v, c.a, c.r);
        EXPECT_FLOAT_EQ(p.x, c.x);
        EXPECT_FLOAT_EQ(p.y, c.y);
    }
}

TEST(Geometrie, ZeroSideAndHalfDiscEdges) {
    const struct {
        double r;
        int premier, mesure;
        Graduation attendue;
    } cas[] = {
        {0.49, 30, 60, {30, -1, 30, 210}},    {0.5, 30, 60, {90, 1, 270, 90}},
        {0.9, 0, 90, {90, 1, 270, 90}},       {0.7, 345, 180, {525, 1, 345, 165}},
        {0.0, 345, 180, {345, -1, 345, 165}}, {0.99, 300, 100, {400, 1, 220, 40}},
        {0.2, 180, 180, {180, -1, 180, 0}},   {0.8, 90, 90, {180, 1, 0, 180}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.premier) + "+" + std::to_string(c.mesure));
        const Graduation g = choisitGraduation(c.r, c.premier, c.premier + c.mesure);
        EXPECT_EQ(g.coteZero, c.attendue.coteZero);
        EXPECT_EQ(g.sens, c.attendue.sens);
        EXPECT_EQ(g.debut, c.attendue.debut);
        EXPECT_EQ(g.fin, c.attendue.fin);
        // The half-disc covers the whole angle.
        const int debutAngle = direction(c.premier - g.debut);
        EXPECT_LE(debutAngle + c.mesure, 180);
    }
}

} // namespace
