// Colours: the standard sixteen-colour palette by index, and RGB for controls.
#pragma once

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Palette index 0 to 15; any other index wraps into that range.
Rgb paletteColor(int index);
// Index of an RGB value in the palette, or -1.
int paletteIndexOf(Rgb c);

inline constexpr Rgb kBlanc{255, 255, 255};
inline constexpr Rgb kNoir{0, 0, 0};
// The system's window colour and window-text colour.
inline constexpr Rgb kCouleurFenetre{255, 255, 255};
inline constexpr Rgb kCouleurTexteFenetre{0, 0, 0};
