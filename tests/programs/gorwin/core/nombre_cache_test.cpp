#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "programs/gorwin/nombre_cache.h"

namespace {
using namespace gorwin;

// The float a pupil's typed text gives, "." as the decimal point.
float tape(const Text& texte) {
    return static_cast<float>(num::numericValue(texte));
}

// Each band over many seeded draws: the bounds' ranges, hi > lo, the number's decimals, a
// tenth of the interval inside each bracket, and its typed text finding it.
TEST(NombreCache, EachBandOverManyDraws) {
    const struct {
        int score;
        int unite;        // 1, 10 or 100: the number's decimals
        int loMin, loMax; // range of the lower bound
        int hiMax;        // the upper bound stays below it
    } bandes[] = {
        {1, 1, 0, 499, 999}, {2, 1, 0, 499, 999}, {3, 10, 0, 49, 99},
        {6, 10, 0, 49, 99},  {7, 100, 0, 4, 9},   {10, 100, 0, 4, 9},
    };
    for (const auto& b : bandes) {
        for (std::uint64_t graine = 1; graine <= 3000; ++graine) {
            SCOPED_TRACE("score " + std::to_string(b.score) + " seed " + std::to_string(graine));
            Random rnd(graine, [] { return 43200.0; });
            const NombreCache n = tireNombreCache(b.score, rnd);
            ASSERT_GE(n.borneInf, b.loMin);
            ASSERT_LE(n.borneInf, b.loMax);
            ASSERT_GT(n.borneSup, n.borneInf);
            ASSERT_LT(n.borneSup, b.hiMax);
            // In units of the band: a whole number of them, at least a tenth of the interval
            // (whole part) from the lower bound and more than a tenth from the upper one.
            const double k = static_cast<double>(n.nombre) * b.unite;
            ASSERT_NEAR(k, std::round(k), 1e-3) << n.nombre;
            const long long u = std::llround(k);
            const long long lo = static_cast<long long>(n.borneInf) * b.unite;
            const long long hi = static_cast<long long>(n.borneSup) * b.unite;
            ASSERT_GE(10 * (u - lo), (hi - lo) - (b.unite == 1 ? 9 : 0));
            ASSERT_GT(10 * (hi - u), hi - lo);
            // Typed as it is shown, or with a trailing 0, it is found.
            const Text texte = num::plainText(n.nombre);
            ASSERT_EQ(tape(texte), n.nombre);
            const bool decimale = texte.find(U'.') != Text::npos;
            ASSERT_EQ(tape(texte + (decimale ? U"0" : U".0")), n.nombre);
        }
    }
}

TEST(NombreCache, EveryRoundAtScoreZeroIsZeroToAThousand) {
    bool basVu = false, hautVu = false;
    for (std::uint64_t graine = 1; graine <= 3000; ++graine) {
        Random rnd(graine, [] { return 43200.0; });
        const NombreCache n = tireNombreCache(0, rnd);
        ASSERT_EQ(n.borneInf, 0);
        ASSERT_EQ(n.borneSup, 1000);
        ASSERT_GE(n.nombre, 100);
        ASSERT_LE(n.nombre, 899);
        ASSERT_EQ(n.nombre, std::floor(n.nombre));
        basVu |= n.nombre < 150;
        hautVu |= n.nombre > 850;
    }
    EXPECT_TRUE(basVu && hautVu);
}

TEST(NombreCache, Abscisse) {
    const struct {
        double v, a, b, xa, xb, x;
    } cas[] = {
        {0, 0, 1000, 50, 430, 50},
        {1000, 0, 1000, 50, 430, 430},
        {500, 0, 1000, 50, 430, 240},
        {315, 312, 318, 50, 430, 240},
        {312, 312, 318, 50, 430, 50},
        {318, 312, 318, 50, 430, 430},
        // Halves go up: 50 + 0.5 x 1 + 0.5.
        {0.5, 0, 1, 50, 51, 51},
        {0.25, 0, 1, 50, 51, 50},
        // Brackets between whole points, as during the zoom.
        {5, 0, 10, 60.25, 100.25, 80},
    };
    for (const auto& c : cas)
        EXPECT_EQ(abscisse(c.v, c.a, c.b, c.xa, c.xb), c.x) << c.v << " on " << c.a << ".." << c.b;
}

// A number as the pupil reads it: a comma, and a zero before a comma that would come first.
TEST(NombreCache, AvecVirgule) {
    const struct {
        const char32_t* texte;
        const char* lu;
    } cas[] = {
        {U" .5", " 0,5"}, {U" .88", " 0,88"},  {U".05", "0,05"},
        {U"-.5", "-0,5"}, {U"0.5", "0,5"},     {U" 12.35", " 12,35"},
        {U"12.", "12,"},  {U" 1000", " 1000"}, {U"1234567", "1234567"},
        {U"", ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(toUtf8(avecVirgule(c.texte)), c.lu) << toUtf8(c.texte);
    // The signed text of a float below 1 has no zero of its own.
    EXPECT_EQ(toUtf8(avecVirgule(num::signedText(0.88f))), " 0,88");
}

TEST(NombreCache, TexteBorneNeverWritesAnExponent) {
    const struct {
        float borne;
        const char* lu;
    } cas[] = {
        {0, " 0"},        {695, " 695"},        {9999999, " 9999999"},  {52.3f, " 52,3"},
        {0.05f, " 0,05"}, {0.0001f, " 0,0001"}, {0.00001f, " 0,00001"}, {3.71f, " 3,71"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(toUtf8(texteBorne(c.borne)), c.lu) << c.borne;
}

} // namespace
