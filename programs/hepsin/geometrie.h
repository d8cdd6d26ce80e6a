// The geometry of the angle and the protractor: the sine and cosine tables, the point at a
// direction and a radius, and the side that carries the scale's 0.
#pragma once

#include "programs/hepsin/variables.h"

namespace hepsin {

// One degree in radians, as the tables and the pie sectors use it.
inline constexpr double kDegre = 0.017453292;
inline constexpr int kRayon = 120;

// degre, rayon and the two tables: 0 to 45 computed, the rest copied by symmetry.
void remplitTables(VariablesHepsin& v);

// A direction in whole degrees brought into 0..359.
int direction(int a);

struct Point {
    float x, y;
};
// The point at direction a (taken modulo 360) and radius r from (xCentre, yCentre), y down.
Point pointA(const VariablesHepsin& v, int a, int r);

// Which side carries the 0 of the scale and the half-disc's edges: from debut
// counter-clockwise to fin.
struct Graduation {
    int coteZero, sens, debut, fin;
};
// r below 0.5: the first side, counting counter-clockwise; else the second side.
Graduation choisitGraduation(double r, int premierCote, int secondCote);

} // namespace hepsin
