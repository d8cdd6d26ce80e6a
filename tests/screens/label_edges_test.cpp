// Random play counts a shown label whose box leaves its screen's window, on the right or at the
// bottom, among the broken rules of the active screen: the pupil would read it cut.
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

} // namespace
