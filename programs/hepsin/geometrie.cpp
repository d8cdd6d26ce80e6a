#include "programs/hepsin/geometrie.h"

#include <cmath>

namespace hepsin {

void remplitTables(VariablesHepsin& v) {
    v.degre = kDegre;
    v.rayon = kRayon;
    auto& c = v.cosinus;
    auto& s = v.moinsSinus;
    for (int a = 0; a <= 45; ++a) {
        c[a] = static_cast<float>(std::cos(a * v.degre));
        s[a] = static_cast<float>(-std::sin(a * v.degre));
    }
    for (int a = 46; a <= 90; ++a) {
        c[a] = -s[90 - a];
        s[a] = -c[90 - a];
    }
    for (int a = 91; a <= 180; ++a) {
        c[a] = -c[180 - a];
        s[a] = s[180 - a];
    }
    for (int a = 181; a <= 360; ++a) {
        c[a] = c[360 - a];
        s[a] = -s[360 - a];
    }
}

int direction(int a) {
    const int d = a % 360;
    return d < 0 ? d + 360 : d;
}

Point pointA(const VariablesHepsin& v, int a, int r) {
    const int d = direction(a);
    const auto rf = static_cast<float>(r);
    return {v.xCentre + rf * v.cosinus[d], v.yCentre + rf * v.moinsSinus[d]};
}

Graduation choisitGraduation(double r, int premierCote, int secondCote) {
    if (r < 0.5) return {premierCote, -1, premierCote, direction(premierCote + 180)};
    int debut = secondCote - 180;
    if (debut < 0) debut += 360;
    return {secondCote, 1, debut, direction(secondCote)};
}

} // namespace hepsin
