// Question generator of Dwovan: priorities on natural numbers.
#pragma once

#include "programs/bostnik/etapes.h"

LineQuestion genereQuestionPriorites(int score, Random& rnd);
