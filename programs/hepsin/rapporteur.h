// The drawings of the angle and the protractor on a screen's surface, shared by the home and
// both parts. They set the current colour, line width, fill colour and fill style and leave
// them so; the font is untouched.
#pragma once

#include "drawing/form.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

// The line from radius r1 to radius r2 at direction a, in the current colour.
void trait(Form& f, const VariablesHepsin& v, int a, int r1, int r2);

// Sets instant to the clock and waits `secondes`, handling no input.
void attends(Form& f, VariablesHepsin& v, double secondes);

// The red angle at (350, 200), its sector ray by ray with a 0.1 s pause after each.
void dessineAngle(Form& f, VariablesHepsin& v);
// Reseeds, chooses the zero side (coteZero, sensGraduation) and lays the graduated half-disc
// on it, the red sides drawn again over the grey.
void poseDemiDisqueGradue(Form& f, VariablesHepsin& v);
// The home decoration: the scale alone on the upper half-disc centred on (380, 250).
void dessineDecor(Form& f, VariablesHepsin& v);

} // namespace hepsin
