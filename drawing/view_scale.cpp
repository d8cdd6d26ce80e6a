#include "drawing/view_scale.h"

#include <algorithm>
#include <cmath>

double screenScale(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return 1.0;
    return std::min(static_cast<double>(widthPx) / kLayoutWidthPx,
                    static_cast<double>(heightPx) / kLayoutHeightPx);
}

double windowScale(double screenFactor, double windowW, double windowH, double insideW,
                   double insideH) {
    if (screenFactor == 1.0) return 1.0;
    double s = screenFactor;
    if (windowW > 0 && insideW > 0 && windowW + 1 < insideW * screenFactor)
        s = std::min(s, windowW / insideW);
    if (windowH > 0 && insideH > 0 && windowH + 1 < insideH * screenFactor)
        s = std::min(s, windowH / insideH);
    return screenFactor > 1.0 ? std::max(1.0, s) : s;
}

int devicePixels(double logical, double density) {
    return static_cast<int>(std::ceil(logical * density - 1e-6));
}

PixelRect windowPixels(double l, double t, double r, double b, double factor) {
    auto down = [&](double v) { return static_cast<int>(std::floor(v * factor)); };
    auto up = [&](double v) { return static_cast<int>(std::ceil(v * factor)); };
    // Scaled, a surface pixel spreads onto the window pixels on both sides of its edges.
    const int m = factor == 1.0 ? 0 : 1;
    return {down(l) - m, down(t) - m, up(r) + m, up(b) + m};
}
