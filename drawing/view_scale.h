// How a screen shows the layouts: scaled whole to fit it, larger or smaller, the program still
// working in points on a window of the layouts' size.
#pragma once

// The layouts are placed for a window of this many device-independent pixels.
inline constexpr int kLayoutWidthPx = 1366, kLayoutHeightPx = 768;

// The factor a screen of that size shows the layouts at: the largest at which the whole layout
// fits (1 at the layouts' size, or when the size is unknown).
double screenScale(int widthPx, int heightPx);

// The factor a window of `windowW` x `windowH` pixels shows its screen's inside at, the inside
// being `insideW` x `insideH` pixels of the surface: the screen's factor, or less where the
// window got less room than the scaled inside (a frame larger than expected), but never less
// than 1 on a screen that shows the layouts at 1 or more. A pixel short of the scaled inside, a
// window rounded to whole pixels, keeps the screen's factor.
double windowScale(double screenFactor, double windowW, double windowH, double insideW,
                   double insideH);

// The whole device pixels that `logical` pixels take at `density`, a rounding error of the
// product not counting as one more pixel.
int devicePixels(double logical, double density);

// A rectangle in pixels.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0; // the right column and bottom row included
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
// The window's pixels that show the surface's pixels from (l, t) to (r, b) at `factor`.
PixelRect windowPixels(double l, double t, double r, double b, double factor);
