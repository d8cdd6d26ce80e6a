// How labels and check boxes paint their text: a label sized to its text keeps it whole on its
// line, a check box writes its caption in its text colour.
#include <QImage>
#include <gtest/gtest.h>

#include "drawing/app.h"
#include "drawing/qt_internal.h"

namespace {

bool ressemble(QColor c, Rgb attendue) {
    return std::abs(c.red() - attendue.r) < 40 && std::abs(c.green() - attendue.g) < 40 &&
           std::abs(c.blue() - attendue.b) < 40;
}

// The rightmost pixel column of the control's rectangle holding a pixel of that colour (-1:
// none).
int derniereColonne(const QImage& img, const Control& c, Rgb couleur) {
    const int x0 = int(c.left * kPixelsPerPoint), y0 = int(c.top * kPixelsPerPoint);
    const int w = int(c.width * kPixelsPerPoint), h = int(c.height * kPixelsPerPoint);
    for (int x = x0 + w - 1; x >= x0; --x)
        for (int y = y0; y < y0 + h; ++y)
            if (ressemble(img.pixelColor(x, y), couleur)) return x - x0;
    return -1;
}

TEST(ControlsPaint, ALabelSizedToItsTextShowsItWholeOnOneLine) {
    const struct {
        const char32_t* texte;
        FontSpec police;
    } cas[] = {
        {U"Bravo, tu marques 1 point", {U"Times New Roman", 15.75, true, false, false}},
        {U"Trop loin, tu ne marques rien", {U"Times New Roman", 15.75, true, false, false}},
        {U"Choisis tes opérations", {U"Arial Narrow", 15.75, false, false, false}},
        {U"Bonne continuation !", {U"Tahoma", 12, false, false, false}},
    };
    App app(std::make_unique<FakeClock>(), 1, true);
    for (const auto& c : cas) {
        Form f(app, U"f");
        Label& l = f.add<Label>(U"l");
        l.font = c.police;
        l.foreColor = {128, 0, 0};
        l.autoSize = true;
        l.move(252, 432);
        l.setCaption(c.texte);
        const QImage img = renderFormImage(f);
        // Its last letter ends near the right edge, on the label's only line.
        EXPECT_GT(derniereColonne(img, l, l.foreColor), l.width * kPixelsPerPoint * 0.9)
            << toUtf8(c.texte);
    }
}

TEST(ControlsPaint, ACheckBoxWritesItsCaptionInItsTextColour) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    CheckBox& noire = f.add<CheckBox>(U"noire");
    CheckBox& brune = f.add<CheckBox>(U"brune");
    for (CheckBox* c : {&noire, &brune}) {
        c->caption = U"Multiplications";
        c->font = {U"Arial", 15.75, true, false, false};
        c->width = 160;
        c->height = 18;
    }
    noire.move(200, 300);
    brune.move(200, 340);
    brune.foreColor = {128, 0, 0};
    const QImage img = renderFormImage(f);
    EXPECT_GT(derniereColonne(img, brune, brune.foreColor), 0);
    EXPECT_EQ(derniereColonne(img, noire, brune.foreColor), -1);
    EXPECT_GT(derniereColonne(img, noire, kNoir), 0);
}

} // namespace
