// Question generator of Dwovan: priorities on natural numbers.
#pragma once

#include "framework/etapes.h"

namespace dwovan {

LineQuestion genereQuestionPriorites(int score, Random& rnd);

} // namespace dwovan
