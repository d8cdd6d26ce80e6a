// Placing the 24-point arrow pictures of Hepsin's screens.
#pragma once

#include "drawing/controls.h"

namespace hepsin {

void placeFleche(Image& i, const Picture& image, double left, double top);

} // namespace hepsin
