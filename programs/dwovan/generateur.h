// Question generator of Dwovan: priorities on natural numbers.
#pragma once

#include "framework/etapes.h"

LineQuestion genereQuestionPriorites(int score, Random& rnd);
