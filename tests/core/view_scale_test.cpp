// A screen smaller than the layouts shows them whole, scaled down; a screen of their size or
// larger shows them pixel for pixel.
#include "drawing/view_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewScale, ScreensSmallerThanTheLayoutsScaleThemDownWhole) {
    struct Cas {
        int w, h;
        double scale;
    };
    const Cas cas[] = {
        {1366, 768, 1.0},
        {1920, 1080, 1.0},
        {1024, 768, 1024.0 / 1366},
        {1366, 700, 700.0 / 768},
        {1280, 1024, 1280.0 / 1366},
        {800, 600, 800.0 / 1366},
        {0, 0, 1.0}, // no screen known: the layouts' size
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        const double s = screenScale(c.w, c.h);
        EXPECT_DOUBLE_EQ(s, c.scale);
        if (s < 1) {
            EXPECT_LE(kLayoutWidthPx * s, c.w + 1e-9);
            EXPECT_LE(kLayoutHeightPx * s, c.h + 1e-9);
        }
    }
}

TEST(ViewScale, AWindowScalesOnlyOnASmallScreenAndThenFitsItsInside) {
    // On a screen of the layouts' size a frame larger than foreseen cuts the window's edge,
    // as it always did, instead of scaling every pixel.
    EXPECT_EQ(windowScale(1.0, 1350, 650, 1358, 680), 1.0);
    const double s = 1024.0 / 1366;
    // Room enough: the screen's factor.
    EXPECT_DOUBLE_EQ(windowScale(s, 1024, 768, 1366, 768), s);
    EXPECT_DOUBLE_EQ(windowScale(s, 1022, 745, 1358, 680), s);
    // A window narrower or lower than the inside scaled: its own factor, so that nothing is cut.
    EXPECT_DOUBLE_EQ(windowScale(s, 1000, 745, 1358, 680), 1000.0 / 1358);
    EXPECT_DOUBLE_EQ(windowScale(s, 1016, 480, 1358, 680), 480.0 / 680);
    // A window not sized yet changes nothing.
    EXPECT_DOUBLE_EQ(windowScale(s, 0, 0, 1358, 680), s);
}

TEST(ViewScale, TheRepaintedPixelsCoverTheScaledChange) {
    // Unscaled: the rectangle as the surface gives it.
    EXPECT_EQ(windowPixels(10.4, 20.6, 30.2, 40.9, 1.0), (PixelRect{10, 20, 31, 41}));
    struct Cas {
        double l, t, r, b;
    };
    const Cas cas[] = {
        {0, 0, 1, 1}, {10.4, 20.6, 30.2, 40.9}, {1223, 440, 1266, 483}, {3, 3, 3, 3}};
    for (double s : {1024.0 / 1366, 0.5, 700.0 / 768}) {
        for (const Cas& c : cas) {
            const PixelRect px = windowPixels(c.l, c.t, c.r, c.b, s);
            // Each window pixel the scaled rectangle touches, smoothing included, is repainted.
            EXPECT_LE(px.left, c.l * s - 1) << s;
            EXPECT_LE(px.top, c.t * s - 1) << s;
            EXPECT_GE(px.right, c.r * s + 1) << s;
            EXPECT_GE(px.bottom, c.b * s + 1) << s;
        }
    }
}

} // namespace
