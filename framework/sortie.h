// One exit of an exercise screen, as data.
#pragma once

#include "drawing/text.h"

// The score set to 0 or not, a screen unloaded (empty: none; the screen's own name unloads
// itself), then a screen shown; in that order.
struct Sortie {
    bool scoreAZero = false;
    Text decharge;
    Text montre;
};
