// A label sized to its text has the size of its text in its font, whichever of the caption,
// the font and the switch is set last.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/app.h"

namespace {

struct Reglage {
    const char* nom;
    std::function<void(Label&)> applique;
};

struct Taille {
    double width, height;
};

Taille tailleApres(Form& f, const std::vector<const Reglage*>& ordre) {
    Label& l = f.add<Label>(U"l");
    l.setTwips(600, 600, 3075, 285);
    for (const Reglage* r : ordre)
        r->applique(l);
    return {l.width, l.height};
}

TEST(LabelSize, FollowsItsTextWhicheverIsSetLast) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    const FontSpec tahoma{U"Tahoma", 12, false, false, false};
    const Reglage caption{"caption", [](Label& l) { l.setCaption(U"Bonne continuation !"); }};
    const Reglage font{"font", [&](Label& l) { l.font = tahoma; }};
    const Reglage autoSize{"autoSize", [](Label& l) { l.autoSize = true; }};

    // The order that sizes it at the caption, as the goodbye screen sets it.
    const Taille attendue = tailleApres(f, {&font, &autoSize, &caption});
    EXPECT_NE(attendue.width, 3075 / 20.0);
    EXPECT_NE(attendue.height, 285 / 20.0);
    const Taille petite = tailleApres(f, {&autoSize, &caption});
    EXPECT_LT(petite.width, attendue.width) << "the default font is smaller";

    const Reglage* reglages[] = {&caption, &font, &autoSize};
    std::array<int, 3> ordre{0, 1, 2};
    do {
        std::vector<const Reglage*> suite;
        std::string nom;
        for (int i : ordre) {
            suite.push_back(reglages[i]);
            nom += std::string(nom.empty() ? "" : ", ") + reglages[i]->nom;
        }
        const Taille t = tailleApres(f, suite);
        EXPECT_DOUBLE_EQ(t.width, attendue.width) << nom;
        EXPECT_DOUBLE_EQ(t.height, attendue.height) << nom;
    } while (std::next_permutation(ordre.begin(), ordre.end()));

    // A font changed again sizes it again; without the switch it keeps its design size.
    const Reglage autreFont{"font", [](Label& l) {
                                l.font = FontSpec{U"Arial", 24, false, false, false};
                            }};
    const Taille grande = tailleApres(f, {&autoSize, &caption, &font, &autreFont});
    EXPECT_GT(grande.width, attendue.width);
    EXPECT_GT(grande.height, attendue.height);
    const Taille fixe = tailleApres(f, {&caption, &font});
    EXPECT_DOUBLE_EQ(fixe.width, 3075 / 20.0);
    EXPECT_DOUBLE_EQ(fixe.height, 285 / 20.0);
}

// Drawn, a label sized to its text never wraps its last word: its width is the text's advance
// rounded up to whole pixels, plus a border's insets, whenever the border is switched on.
TEST(LabelSize, HoldsItsTextInWholePixelsWithinItsBorder) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    const FontSpec gras{U"Times New Roman", 24, true, false, false};
    f.setFont(gras.name, gras.size);
    f.setFontBold(true);
    for (const Text caption : {U"  Ecris ce nombre en chiffres", U"  Félicitations  ", U"x"})
        for (bool bord : {false, true}) {
            SCOPED_TRACE(toUtf8(caption) + (bord ? ", border" : ""));
            Label& l = f.add<Label>(U"l");
            l.font = gras;
            l.autoSize = true;
            l.setCaption(caption);
            l.border = bord;
            const double largeur = l.width * kPixelsPerPoint;
            const double texte = f.textWidth(caption) * kPixelsPerPoint;
            const double place = largeur - (bord ? 2 * kRetraitBordureX : 0);
            EXPECT_NEAR(largeur, std::round(largeur), 1e-9);
            EXPECT_GE(place, texte);
            EXPECT_LT(place, texte + 1);
        }
}

} // namespace
