// The draws every generator makes from the injected random source, and the loop that draws a
// question again until it fits.
#pragma once

#include <utility>

#include "drawing/random.h"

// A whole number from a to b: the whole part of r x (b - a + 1) + a, for a draw r in [0, 1).
// a is added before the whole part is taken, as in the questions' formulas; a draw so close to 1
// that the sum rounds up to b + 1 still gives b.
int entierEntre(double r, int a, int b);
int entierEntre(Random& rnd, int a, int b);

// True with probability p: the draw is below p.
bool tirageProbabilite(double r, double p);
bool tirageProbabilite(Random& rnd, double p);

// The first value of tire() that rejete() does not turn down.
template <class Tire, class Rejete> auto tireTantQue(Tire&& tire, Rejete&& rejete) {
    auto valeur = tire();
    while (rejete(std::as_const(valeur)))
        valeur = tire();
    return valeur;
}

// Draws again while mesure(value) >= limite, measuring each value once; after `plafond` draws
// the value with the smallest measure met is kept, the first one among equals, so that the loop
// ends even when no draw fits.
template <class Tire, class Mesure, class Limite>
auto tireTantQue(Tire&& tire, Mesure&& mesure, const Limite& limite, int plafond) {
    auto meilleure = tire();
    auto plusPetite = mesure(std::as_const(meilleure));
    for (int n = 1; plusPetite >= limite && n < plafond; ++n) {
        auto valeur = tire();
        const auto m = mesure(std::as_const(valeur));
        if (m < plusPetite) {
            meilleure = std::move(valeur);
            plusPetite = m;
        }
    }
    return meilleure;
}
