// A screen shows the layouts whole at the largest factor that fits it, larger or smaller; a
// screen of their size shows them pixel for pixel.
#include "drawing/view_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewScale, EveryScreenShowsTheLayoutsWholeAtTheLargestFactorThatFits) {
    struct Cas {
        int w, h;
        double scale;
    };
    const Cas cas[] = {
        {1366, 768, 1.0},
        {1920, 1080, 1920.0 / 1366},
        {2560, 1440, 2560.0 / 1366},
        {1920, 1200, 1920.0 / 1366},
        {1366, 1024, 1.0},
        {1280, 720, 1280.0 / 1366}, // 1920 x 1080 at 150 %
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
        if (c.w > 0) {
            EXPECT_LE(kLayoutWidthPx * s, c.w + 1e-9);
            EXPECT_LE(kLayoutHeightPx * s, c.h + 1e-9);
        }
    }
}

TEST(ViewScale, AWindowTakesTheScreensFactorUnlessItGotLessRoom) {
    // On a screen of the layouts' size a frame larger than foreseen cuts the window's edge,
    // as it always did, instead of scaling every pixel.
    EXPECT_EQ(windowScale(1.0, 1350, 650, 1358, 680), 1.0);
    struct Cas {
        double screen, windowW, windowH, insideW, insideH, scale;
    };
    const double small = 1024.0 / 1366, large = 1920.0 / 1366;
    const Cas cas[] = {
        // Room enough: the screen's factor.
        {small, 1024, 768, 1366, 768, small},
        {small, 1022, 745, 1358, 680, small},
        {large, 1920, 1080, 1366, 768, large},
        {large, 1912, 1000, 1358, 680, large},
        // A window rounded to whole pixels, less than one short: the screen's factor still, so
        // that the backing images are not resampled.
        {large, 1908, 955, 1358, 680, large},
        {small, 299, 200, 400, 267, small},
        // Narrower or lower than the inside scaled: its own factor, so that nothing is cut.
        {small, 1000, 745, 1358, 680, 1000.0 / 1358},
        {small, 1016, 480, 1358, 680, 480.0 / 680},
        {large, 1700, 1000, 1358, 680, 1700.0 / 1358},
        // ... but never below the layouts' size on a screen larger than them.
        {large, 1200, 700, 1358, 680, 1.0},
        // A window not sized yet changes nothing.
        {small, 0, 0, 1358, 680, small},
        {large, 0, 0, 1358, 680, large},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
        EXPECT_DOUBLE_EQ(windowScale(c.screen, c.windowW, c.windowH, c.insideW, c.insideH),
                         c.scale);
    }
}

TEST(ViewScale, DevicePixelsCountARoundingErrorAsNoPixel) {
    // 1920 x 1080 at 150 %: 1280 x 720 device-independent pixels, the layouts at 0.937.
    const double density = screenScale(1280, 720) * 1.5;
    EXPECT_EQ(devicePixels(1366, density), 1920);
    EXPECT_EQ(devicePixels(768, density), 1080);
    EXPECT_EQ(devicePixels(1366, 1.0), 1366);
    EXPECT_EQ(devicePixels(32, 1.25), 40);
    EXPECT_EQ(devicePixels(33, 1.25), 42); // a part of a pixel is a whole one
}

TEST(ViewScale, TheRepaintedPixelsCoverTheScaledChange) {
    // Unscaled: the rectangle as the surface gives it.
    EXPECT_EQ(windowPixels(10.4, 20.6, 30.2, 40.9, 1.0), (PixelRect{10, 20, 31, 41}));
    struct Cas {
        double l, t, r, b;
    };
    const Cas cas[] = {
        {0, 0, 1, 1}, {10.4, 20.6, 30.2, 40.9}, {1223, 440, 1266, 483}, {3, 3, 3, 3}};
    for (double s : {1024.0 / 1366, 0.5, 700.0 / 768, 1920.0 / 1366, 2.0}) {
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
