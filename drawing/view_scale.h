// How a screen smaller than the layouts shows them: scaled down whole, the program still
// working in points on a surface of the layouts' size.
#pragma once

// The layouts are placed for a screen of at least this many device-independent pixels.
inline constexpr int kLayoutWidthPx = 1366, kLayoutHeightPx = 768;

// The factor a screen of that size shows the layouts at: 1 at the layouts' size and above,
// else the largest at which the whole layout fits.
double screenScale(int widthPx, int heightPx);

// The factor a window of `windowW` x `windowH` pixels shows its screen's inside at, the inside
// being `insideW` x `insideH` pixels of the surface: the screen's factor, or less where the
// window got less room than the scaled inside (a frame larger than expected). Always 1 at
// the screen's factor 1.
double windowScale(double screenFactor, double windowW, double windowH, double insideW,
                   double insideH);

// A rectangle in pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0; // the right column and bottom row included
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// The window's pixels that show the surface's pixels from (l, t) to (r, b) at `factor`.
PixelRect windowPixels(double l, double t, double r, double b, double factor);
