// The texts of the record run's chronometer and results table.
#pragma once

#include "drawing/text.h"

namespace pradvin {

// The last four digits of the time, each after a blank: 127 gives " 0 1 2 7".
Text chiffresChrono(int chrono);

// The rate of success: the whole part of 100 r / e, then " %"; empty when nothing was asked.
Text tauxReussite(int effectuees, int reussies);

} // namespace pradvin
