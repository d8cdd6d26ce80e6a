// The draws every generator makes from the injected random source, and the loop that draws a
// question again until it fits.
#pragma once

#include <type_traits>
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

// The same, stopping after `plafond` draws: then the value that mesure() finds smallest is kept,
// the first one met among equals, so that the loop ends even when no draw can be kept.
template <class Tire, class Rejete, class Mesure>
auto tireTantQue(Tire&& tire, Rejete&& rejete, int plafond, Mesure&& mesure) {
    auto meilleure = tire();
    if (!rejete(std::as_const(meilleure))) return meilleure;
    auto plusPetite = mesure(std::as_const(meilleure));
    for (int n = 1; n < plafond; ++n) {
        auto valeur = tire();
        if (!rejete(std::as_const(valeur))) return valeur;
        const auto m = mesure(std::as_const(valeur));
        if (m < plusPetite) {
            meilleure = std::move(valeur);
            plusPetite = m;
        }
    }
    return meilleure;
}
