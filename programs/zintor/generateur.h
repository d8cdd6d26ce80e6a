// Question generator of Zintor's line screen lignes: expressions with squares.
#pragma once

#include "framework/etapes.h"
#include "framework/motifs.h"

namespace zintor {

// The question text of kind typeQuestion (1 to 21) with the operands o.n (nombres), o.m
// (multiplicateurs, here digits "1" to "9") and o.s (signes), without blanks.
Text questionCarres(int typeQuestion, const Pieces& o);

// genereQuestion of lignes: reseeds rnd from its clock, draws a kind from the score's band
// (0-2: kinds 1-5, 3-6: 6-12, 7 and more: 13-21) with multiplicateurs(1) x multiplicateurs(2)
// at most 30, and ends with construitEtapes. A question with a four-digit number is drawn
// again (tropDeChiffres). The screen copies every field of the result into its variables
// and titre.
LineQuestion genereQuestionCarres(int score, Random& rnd);

} // namespace zintor
