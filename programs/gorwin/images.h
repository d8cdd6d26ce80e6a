// The pictures Gorwin draws itself: the magnifier and the score token.
#pragma once

#include "drawing/controls.h"

namespace gorwin {

inline const Picture kLoupe = "gorwin-loupe", kJeton = "gorwin-jeton";

// Registers both pictures once.
void enregistreImages();

} // namespace gorwin
