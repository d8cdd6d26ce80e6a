// The drawing kit at any layout: every x worked out from a text width is a whole point,
// halves going to the even neighbour, and the boxes follow the layout's rows and styles.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "framework/dessins.h"

namespace {

struct Cas {
    const char* quoi;
    DispositionMessages d;
    Text texte;
};

DispositionMessages algebre() {
    DispositionMessages d;
    d.bravoY = 262;
    d.scoreHaut = 290;
    d.scoreBas = 320;
    d.texteScoreY = 296;
    return d;
}

DispositionMessages decalee() {
    DispositionMessages d;
    d.centreX = d.centreBulleX = 486;
    return d;
}

// " Bravo" 4 points left, an Arial 18 bubble of radius 160, all centred on x 486.
DispositionMessages rayonFixe() {
    DispositionMessages d = decalee();
    d.texteBravo = U" Bravo";
    d.decalageBravo = -4;
    d.bravoY = 393;
    d.ellipseBravoY = 407;
    d.tailleBulle = 18;
    d.rayonBulle = 160;
    d.bulleY = 350;
    d.texteBulleY = 340;
    d.scoreHaut = 436;
    d.scoreBas = 466;
    d.texteScoreY = 442;
    return d;
}

// A green Arial Narrow bubble 30 points wider than its text on each side, centred on x 300.
DispositionMessages etroite() {
    DispositionMessages d;
    d.centreBulleX = 300;
    d.policeBulle = U"Arial Narrow";
    d.tailleBulle = 18;
    d.couleurBulle = 2;
    d.margeBulle = 30;
    d.bulleY = 350;
    d.texteBulleY = 340;
    return d;
}

class Kit : public ::testing::TestWithParam<Cas> {
  protected:
    App app{std::make_unique<FakeClock>(), 1, true};
    Form f{app, U"f"};

    const TextRun& dernier() const { return f.textRuns().back(); }
    // Where a text of that width centred on centre starts: rounded half to even.
    double attendu(double centre, double largeur) const {
        return std::nearbyint(centreSur(f, centre) - largeur / 2);
    }
    // First and last pixels of the row that are not white.
    std::pair<int, int> etendue(double yPt) const {
        const QImage& img = f.surface().image;
        const int y = static_cast<int>(std::lround(yPt * kPixelsPerPoint));
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    Rgb pixel(double xPt, double yPt) const {
        const QColor c = f.surface().image.pixelColor(static_cast<int>(xPt * kPixelsPerPoint),
                                                      static_cast<int>(yPt * kPixelsPerPoint));
        return {c.red(), c.green(), c.blue()};
    }
    void setUp() { f.setBackColor(kBlanc); }
};

TEST_P(Kit, BubbleScoreBoxAndHintStartOnWholePoints) {
    const Cas& c = GetParam();
    const DispositionMessages& d = c.d;
    setUp();
    dessineBulle(f, d, c.texte);
    const double centreBulle = centreSur(f, d.centreBulleX);
    EXPECT_EQ(dernier().x, attendu(d.centreBulleX, dernier().width)) << c.quoi;
    EXPECT_EQ(dernier().y, d.texteBulleY);
    EXPECT_EQ(dernier().font, Text(d.policeBulle)) << c.quoi;
    EXPECT_EQ(dernier().size, d.tailleBulle) << c.quoi;
    const double r = d.rayonBulle > 0 ? d.rayonBulle : d.margeBulle + dernier().width / 2;
    EXPECT_NEAR(etendue(d.bulleY).first, (centreBulle - r) * kPixelsPerPoint, 2.0) << c.quoi;
    EXPECT_EQ(pixel(centreBulle - r + 4, d.bulleY), paletteColor(d.couleurBulle)) << c.quoi;

    f.cls();
    dessineBoiteScore(f, d, c.texte);
    const double centre = centreSur(f, d.centreX);
    const double w = dernier().width / 2;
    EXPECT_EQ(dernier().x, attendu(d.centreX, dernier().width)) << c.quoi;
    EXPECT_EQ(dernier().y, d.texteScoreY);
    const auto [gauche, droite] = etendue((d.scoreHaut + d.scoreBas) / 2);
    EXPECT_NEAR(gauche, (centre - w - 20) * kPixelsPerPoint, 2.0) << c.quoi;
    EXPECT_NEAR(droite, (centre + w + 20) * kPixelsPerPoint, 2.0) << c.quoi;

    f.cls();
    const Position p = dessineBoiteAide(f, d, c.texte);
    const double x = d.aide.texteX != 0 ? d.aide.texteX : attendu(d.centreX, dernier().width);
    EXPECT_EQ(dernier().x, x) << c.quoi;
    EXPECT_EQ(dernier().y, d.aide.texteY);
    EXPECT_EQ(p.x, dernier().x);
    EXPECT_EQ(f.textRuns().front().text, Text(d.enteteAide));
}

TEST_P(Kit, BravoIsCentredOnTheLayoutAndSaysWhereItStarts) {
    const Cas& c = GetParam();
    setUp();
    const Position p = dessineBravo(f, c.d);
    EXPECT_EQ(dernier().text, Text(c.d.texteBravo));
    // Centred by the width of "Bravo" alone, whatever blank leads the praise.
    EXPECT_EQ(dernier().x, attendu(c.d.centreX, f.textWidth(U"Bravo")) + c.d.decalageBravo);
    EXPECT_EQ(p.x, dernier().x);
    EXPECT_EQ(p.y, c.d.bravoY);
}

// With the fonts of the suite, "utilise le signe x", "je termine le calcul" and "7" are
// texts whose half width may end in .5; the others do not. The headless window is 1366
// pixels wide: its middle, x 512.25, is no whole point.
INSTANTIATE_TEST_SUITE_P(
    Dispositions, Kit,
    ::testing::Values(Cas{"modèle", kDispositionModele, U"utilise le signe x"},
                      Cas{"modèle", kDispositionModele, texteScore(1)},
                      Cas{"modèle", kDispositionModele, U"je termine le calcul"},
                      Cas{"algèbre", algebre(), U"7"}, Cas{"algèbre", algebre(), texteScore(10)},
                      Cas{"décalée", decalee(), U"Non"},
                      Cas{"décalée", decalee(), U" il n'y a pas de carrés "},
                      Cas{"rayon fixe", rayonFixe(), U"FAUX, regarde bien l'animation"},
                      Cas{"étroite", etroite(), U"4 000 x 30 : 4 000 = 30"},
                      Cas{"milieu", kDispositionAlgebre, U"utilise le signe x"},
                      Cas{"milieu", kDispositionAlgebre,
                          U" c'est exact, mais il y a plus simple "}));

// Quillot's first bubble on the player's window: x 512.25 less half the text's width is
// rounded as a whole, not only the half width (which left it at 380.25).
TEST(KitFenetre, BubbleOnTheMiddleOfThePlayersWindowStartsOnAWholePoint) {
    App app{std::make_unique<FakeClock>(), 1, true};
    Form f{app, U"f"};
    ASSERT_EQ(f.scaleWidth(), 1024.5);
    f.setFontBold(true); // as on the algebra screens
    dessineBulle(f, kDispositionAlgebre, U" c'est exact, mais il y a plus simple ");
    EXPECT_EQ(f.textRuns().back().x, 380);
}

} // namespace
