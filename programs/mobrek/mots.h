// The game's words with their hints, numbered from 1, ordered by length then alphabetically.
#pragma once

#include <array>

namespace mobrek {

struct MotIndice {
    const char32_t* mot;
    const char32_t* indice;
};

inline constexpr int kNombreMots = 166;
// Entry n is kMots[n - 1].
extern const std::array<MotIndice, kNombreMots> kMots;

} // namespace mobrek
