// Question generators of Bostnik's three levels: pure functions of the score and a random source.
#pragma once

#include "framework/etapes.h"

namespace bostnik {

// Each reseeds the source from its clock first, and draws again a question that could
// not be typed (tropDeChiffres).
LineQuestion genereQuestionNiveau1(int score, Random& rnd);
LineQuestion genereQuestionNiveau2(int score, Random& rnd);
LineQuestion genereQuestionNiveau3(int score, Random& rnd);

} // namespace bostnik
