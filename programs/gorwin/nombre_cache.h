// Gorwin's rounds: the interval and the hidden number, the answer editor's rules, the mapping
// of values to x on the drawn line and a number's text. Plain C++, free of any screen.
#pragma once

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/editeur_nombre.h"

namespace gorwin {

struct NombreCache {
    int borneInf = 0, borneSup = 0; // whole numbers, borneInf < borneSup
    float nombre = 0;               // strictly between them, a tenth of the interval inside
};

// Reseeds rnd from its clock, then draws r1, r2, r3 at every score: whole numbers at scores
// 0 to 2 (0 to 1000 at score 0), tenths at 3 to 6, hundredths from 7 on. A draw with no room
// between the bounds is drawn again.
NombreCache tireNombreCache(int score, Random& rnd);

// Digits and one separator, at most 7 characters; no check key (the screen reads Enter).
inline constexpr ReglesNombre kReglesReponse{7, ZeroEnTete::Permis, true, false, U"", false};

// The x of value v on a line that shows a at xa and b at xb, rounded to the nearest point
// upwards from a half: the marks and the brackets' targets both go through it, so a bracket
// sent to the hidden number stops on its mark.
double abscisse(double v, double a, double b, double xa, double xb);

// A number's text as the pupil reads it: "," for the point, and "0" before a comma that no
// digit precedes: " .5" gives " 0,5", "12.35" gives "12,35".
Text avecVirgule(TextView t);

// A bound's signed text as the pupil reads it, never with an exponent: 0.0001 gives " 0,0001".
Text texteBorne(float x);

} // namespace gorwin
