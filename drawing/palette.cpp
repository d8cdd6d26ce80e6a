#include "palette.h"

namespace {
constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};
} // namespace

Rgb paletteColor(int index) {
    return kPalette[((index % 16) + 16) % 16];
}

int paletteIndexOf(Rgb c) {
    for (int i = 0; i < 16; ++i)
        if (kPalette[i] == c) return i;
    return -1;
}
