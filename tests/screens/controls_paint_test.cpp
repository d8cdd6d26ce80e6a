// How labels, buttons and check boxes paint: a label sized to its text keeps it whole on its
// line, a button's face is flat in its colour inside a classic edge, raised or pushed in, a
// check box writes its caption in its text colour.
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

TEST(ControlsPaint, AButtonWithoutBackgroundHasAFlatGreyFace) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    Button& b = f.add<Button>(U"b");
    b.caption = U"Quitter";
    b.font = {U"Times New Roman", 18, true, false, false};
    b.setPixels(100, 100, 120, 40);
    const QImage img = renderFormImage(f);
    const QColor gris(240, 240, 240);
    // Just inside the edge, above and below the caption, and at the middle of each side.
    EXPECT_EQ(img.pixelColor(160, 103), gris);
    EXPECT_EQ(img.pixelColor(160, 136), gris);
    EXPECT_EQ(img.pixelColor(103, 120), gris);
    EXPECT_EQ(img.pixelColor(216, 120), gris);
}

class EcranBouton : public Form {
  public:
    explicit EcranBouton(App& app) : Form(app, U"bouton"), b(add<Button>(U"b")) {
        b.backColor = {192, 192, 255};
        b.setPixels(100, 100, 120, 40);
        b.onClick = [this] { ++clics; };
    }
    Button& b;
    int clics = 0;
};

// One pixel inside its top-left corner a classic edge is the face or lighter when raised and
// darker when pushed in, with or without the focus's frame around it; the face keeps its colour
// either way.
TEST(ControlsPaint, AButtonHeldByTheLeftButtonIsPushedInWhileThePointerIsOverIt) {
    App app(std::make_unique<FakeClock>(), 1, true);
    app.registerScreen(U"bouton", [](App& a) { return std::make_unique<EcranBouton>(a); });
    app.dispatch([&] { app.show(U"bouton"); });
    auto& f = *app.find<EcranBouton>(U"bouton");
    auto enfonce = [&] {
        const QImage img = renderFormImage(f);
        const QColor face(192, 192, 255);
        EXPECT_EQ(img.pixelColor(160, 136), face);
        return img.pixelColor(101, 101).lightness() < face.lightness();
    };
    const double x = 160 / kPixelsPerPoint, y = 120 / kPixelsPerPoint;
    EXPECT_FALSE(enfonce());
    app.mouseDown(f, x, y, mouse::Right);
    EXPECT_FALSE(enfonce()) << "the right button does not push it";
    app.mouseUp(f, x, y, mouse::Right);
    app.mouseDown(f, x, y);
    EXPECT_TRUE(enfonce());
    app.mouseMove(f, 10, 10);
    EXPECT_FALSE(enfonce()) << "the pointer moved off";
    app.mouseMove(f, x, y);
    EXPECT_TRUE(enfonce()) << "back over it";
    app.mouseUp(f, x, y);
    EXPECT_FALSE(enfonce());
    EXPECT_EQ(f.clics, 1);
    f.b.enabled = false;
    app.mouseDown(f, x, y);
    EXPECT_FALSE(enfonce()) << "a disabled button stays up";
    app.mouseUp(f, x, y);
}

} // namespace
