// Random play counts a shown label whose box leaves its screen's window, on the right or at the
// bottom, and a printed text that starts outside it, among the broken rules of the active screen:
// the pupil would read them cut, or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/app.h"

namespace {

TEST(LabelEdges, AShownLabelPastTheWindowsRightOrBottomEdgeIsAFault) {
    const struct {
        const char* cas;
        double windowWidth, windowHeight; // 0: the screen, 1024.5 x 576 points
        double left, top, width, height;
        bool visible;
        const char* faute; // empty: none
    } cas[] = {
        {"inside", 0, 0, 618, 306, 400, 21.75, true, ""},
        {"flush with both edges", 0, 0, 575.25, 554.25, 449.25, 21.75, true, ""},
        {"past the right edge", 0, 0, 618, 306, 449.25, 21.75, true, "right"},
        {"past the bottom edge", 0, 0, 618, 560, 100, 21.75, true, "bottom"},
        {"hidden", 0, 0, 618, 306, 449.25, 21.75, false, ""},
        {"inside a small window", 240, 180, 100, 150, 140, 30, true, ""},
        {"past a small window's right edge", 240, 180, 100, 10, 150, 20, true, "right"},
        {"past a small window's bottom edge", 240, 180, 10, 170, 50, 20, true, "bottom"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        App app(std::make_unique<FakeClock>(), 1, true);
        app.registerScreen(U"f", [&](App& a) {
            auto f = std::make_unique<Form>(a, U"f");
            if (c.windowWidth > 0) {
                f->style = WindowStyle::Ordinary;
                f->windowWidth = c.windowWidth;
                f->windowHeight = c.windowHeight;
            }
            Label& l = f->add<Label>(U"message");
            l.move(c.left, c.top);
            l.width = c.width;
            l.height = c.height;
            l.visible = c.visible;
            l.setCaption(U"  Appuie sur ENTREE  ");
            return f;
        });
        app.dispatch([&] { app.show(U"f"); });
        const std::vector<std::string> fautes = app.fautes();
        if (*c.faute) {
            ASSERT_EQ(fautes.size(), 1u);
            EXPECT_EQ(fautes[0], "label message \"  Appuie sur ENTREE  \" runs past the " +
                                     std::string(c.faute) + " edge of f's window");
        } else {
            EXPECT_TRUE(fautes.empty()) << fautes.front();
        }
    }
}

// Likewise a text printed where the window shows none of it: its start past the right or the
// bottom edge of the window's inside, which a frame makes smaller than the screen.
TEST(TextEdges, APrintedTextStartingPastTheWindowsRightOrBottomEdgeIsAFault) {
    const struct {
        const char* cas;
        WindowStyle style;
        double windowWidth, windowHeight; // 0: fills the screen
        ScaleMode scale;
        double x, y;
        const char* texte;
        const char* faute; // empty: none
    } cas[] = {
        {"inside", WindowStyle::FullScreen, 0, 0, ScaleMode::Points, 140, 300, "F = 3", ""},
        {"running past the right edge", WindowStyle::FullScreen, 0, 0, ScaleMode::Points, 1000, 300,
         "F = 3", ""},
        {"past the right edge", WindowStyle::FullScreen, 0, 0, ScaleMode::Points, 1024.5, 300,
         "F = 3", "right"},
        {"past the bottom edge", WindowStyle::FullScreen, 0, 0, ScaleMode::Points, 140, 580,
         "F = 3", "bottom"},
        {"blank", WindowStyle::FullScreen, 0, 0, ScaleMode::Points, 140, 580, "   ", ""},
        {"under the frame of a maximised window", WindowStyle::ToolWindow, 0, 0, ScaleMode::Points,
         140, 540, "F = 3", "bottom"},
        {"inside a maximised window", WindowStyle::ToolWindow, 0, 0, ScaleMode::Points, 140, 480,
         "F = 3", ""},
        {"past a small window's right edge", WindowStyle::Ordinary, 240, 180, ScaleMode::Points,
         250, 10, "F = 3", "right"},
        {"in pixels, inside", WindowStyle::FullScreen, 0, 0, ScaleMode::Pixels, 1300, 700, "8", ""},
        {"in pixels, past the bottom edge", WindowStyle::FullScreen, 0, 0, ScaleMode::Pixels, 10,
         770, "8", "bottom"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        App app(std::make_unique<FakeClock>(), 1, true);
        app.registerScreen(U"f", [&](App& a) {
            auto f = std::make_unique<Form>(a, U"f");
            f->style = c.style;
            f->windowWidth = c.windowWidth;
            f->windowHeight = c.windowHeight;
            f->setScaleMode(c.scale);
            return f;
        });
        app.dispatch([&] {
            app.show(U"f");
            Form& f = *app.active();
            f.currentX = c.x;
            f.currentY = c.y;
            f.print(fromUtf8(c.texte));
        });
        const std::vector<std::string> fautes = app.fautes();
        if (*c.faute) {
            ASSERT_EQ(fautes.size(), 1u);
            EXPECT_EQ(fautes[0], "text \"" + std::string(c.texte) + "\" starts past the " +
                                     std::string(c.faute) + " edge of f's window");
        } else {
            EXPECT_TRUE(fautes.empty()) << fautes.front();
        }
    }
}

} // namespace
