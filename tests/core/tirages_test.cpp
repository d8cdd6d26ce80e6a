#include "framework/tirages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The largest draw the source gives.
const double presqueUn = std::nextafter(1.0, 0.0);

TEST(Tirages, EntierEntre) {
    struct Cas {
        double r;
        int a, b, attendu;
    };
    const Cas cas[] = {
        {0.0, 1, 9, 1},
        {0.5, 1, 9, 5},
        {presqueUn, 1, 9, 9},
        {0.7, 5, 5, 5},
        {0.0, -9, 9, -9},
        {0.5, -9, 9, 0},
        {presqueUn, -9, 9, 9},
        // Towards minus infinity: -8.91 gives -9, not -8.
        {0.01, -9, -1, -9},
        {0.5, 101, 99999, 50050},
        // r x 1 + 100 rounds to 101: still within the bounds.
        {presqueUn, 100, 100, 100},
        {presqueUn, 0, 17, 17},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(entierEntre(c.r, c.a, c.b), c.attendu) << c.r << " " << c.a << ".." << c.b;
}

TEST(Tirages, Probabilite) {
    struct Cas {
        double r, p;
        bool attendu;
    };
    const Cas cas[] = {
        {0.0, 0.5, true},  {0.49, 0.5, true},      {0.5, 0.5, false}, {0.9, 0.5, false},
        {0.0, 0.0, false}, {presqueUn, 1.0, true}, {0.79, 0.8, true}, {0.8, 0.8, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(tirageProbabilite(c.r, c.p), c.attendu) << c.r << " < " << c.p;
}

// The Random overloads take exactly one draw each, the one the formulas above are given.
TEST(Tirages, UnTirageParAppel) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(entierEntre(a, -9, 9), entierEntre(b.next(), -9, 9));
        EXPECT_EQ(tirageProbabilite(a, 0.3), tirageProbabilite(b.next(), 0.3));
    }
}

TEST(Tirages, TireTantQue) {
    struct Cas {
        const char* nom;
        std::vector<int> tirages;
        int limite;  // values measuring this or more are drawn again
        int plafond; // 0: none
        int attendu;
        size_t lus;
    };
    const Cas cas[] = {
        {"first kept", {3, 9}, 5, 0, 3, 1},
        {"drawn again until kept", {7, 8, 9, 2, 1}, 5, 0, 2, 4},
        {"kept before the cap", {7, 2, 1}, 5, 10, 2, 2},
        {"kept on the last draw allowed", {7, 8, 4}, 5, 3, 4, 3},
        {"cap reached: the smallest met", {9, 6, 8, 7}, 5, 4, 6, 4},
        {"cap reached: the first of equals", {60, 65, 69}, 5, 3, 60, 3},
        {"cap of one", {9, 1}, 5, 1, 9, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        size_t lus = 0, mesures = 0;
        auto tire = [&] { return c.tirages.at(lus++); };
        if (c.plafond == 0) {
            EXPECT_EQ(tireTantQue(tire, [&](int v) { return v >= c.limite; }), c.attendu);
        } else {
            // Tens only: 60, 65 and 69 measure alike. Each value is measured once.
            auto mesure = [&](int v) {
                ++mesures;
                return v < 10 ? v : v / 10;
            };
            EXPECT_EQ(tireTantQue(tire, mesure, c.limite, c.plafond), c.attendu);
            EXPECT_EQ(mesures, c.lus);
        }
        EXPECT_EQ(lus, c.lus);
    }
}

} // namespace
