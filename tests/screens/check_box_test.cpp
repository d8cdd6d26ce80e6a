// A check box is drawn with its caption in its own colour, and with its box on the side its
// alignment names.
#include <gtest/gtest.h>

#include "drawing/app.h"
#include "drawing/qt_internal.h"

namespace {

// Columns of the check box's rectangle holding a pixel of neither the back nor the fore colour:
// the box's outline and inside.
std::vector<int> boxColumns(const QImage& img, const QRect& r, QColor back, QColor fore) {
    std::vector<int> out;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QColor c = img.pixelColor(x, y);
            if (c != back && c != fore) {
                out.push_back(x - r.left());
                break;
            }
        }
    return out;
}

TEST(CheckBox, ItsBoxStandsOnTheSideOfItsAlignmentAndItsCaptionInItsColour) {
    const Rgb back{128, 0, 0}, fore{255, 224, 192};
    for (Alignment a : {Alignment::Left, Alignment::Right}) {
        App app(std::make_unique<FakeClock>(), 1, true);
        Form f(app, U"f");
        CheckBox& c = f.add<CheckBox>(U"coche");
        c.setPixels(40, 40, 200, 30);
        c.backColor = back;
        c.foreColor = fore;
        c.font = {U"Arial", 15.75, true, false, false};
        c.alignment = a;
        const QImage img = renderFormImage(f);
        const QRect r(40, 40, 200, 30);
        const auto box = boxColumns(img, r, qc(back), qc(fore));
        ASSERT_FALSE(box.empty());
        if (a == Alignment::Left)
            EXPECT_LT(box.back(), 40) << "box on the left";
        else
            EXPECT_GT(box.front(), 160) << "box on the right";

        c.caption = U"8";
        const QImage withCaption = renderFormImage(f);
        int foreColoured = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                foreColoured += withCaption.pixelColor(x, y) == qc(fore);
        EXPECT_GT(foreColoured, 10) << "the caption in its colour";
    }
}

} // namespace
