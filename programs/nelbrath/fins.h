// Where Nelbrath's three end screens place their labels and arrow, in twips.
#pragma once

#include "framework/fin_niveau.h"

namespace nelbrath {

inline constexpr DispositionFin kFin1{6960, 1800, 3975, 1935, 7080, 2640, 3735, 975, 8640, 6360};
inline constexpr DispositionFin kFin2{6720, 2040, 3975, 1935, 6840, 2880, 3735, 975, 8520, 6360};
inline constexpr DispositionFin kFin3{6720, 1800, 3975, 1935, 6840, 2640, 3735, 975, 8520, 6360};

} // namespace nelbrath
