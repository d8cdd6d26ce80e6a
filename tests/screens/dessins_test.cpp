// The drawing kit at any layout: every x worked out from a text width is a whole point,
// halves going to the even neighbour, and the boxes follow the layout's rows.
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
    d.centreX = 486;
    return d;
}

class Kit : public ::testing::TestWithParam<Cas> {
  protected:
    App app{std::make_unique<FakeClock>(), 1, true};
    Form f{app, U"f"};

    const TextRun& dernier() const { return f.textRuns().back(); }
    // Centre x minus half the width, rounded half to even.
    double attendu(double largeur) const {
        return GetParam().d.centreX - std::nearbyint(largeur / 2);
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
    void setUp() { f.setBackColor(kBlanc); }
};

TEST_P(Kit, BubbleScoreBoxAndHintStartOnWholePoints) {
    const Cas& c = GetParam();
    setUp();
    dessineBulle(f, c.d, c.texte);
    EXPECT_EQ(dernier().x, attendu(dernier().width)) << c.quoi;
    EXPECT_EQ(dernier().y, c.d.texteBulleY);
    const double r = 40 + (c.d.centreX - dernier().x);
    EXPECT_NEAR(etendue(c.d.bulleY).first, (c.d.centreX - r) * kPixelsPerPoint, 2.0);

    f.cls();
    dessineBoiteScore(f, c.d, c.texte);
    const double w = c.d.centreX - dernier().x;
    EXPECT_EQ(dernier().x, attendu(dernier().width)) << c.quoi;
    EXPECT_EQ(dernier().y, c.d.texteScoreY);
    const auto [gauche, droite] = etendue((c.d.scoreHaut + c.d.scoreBas) / 2);
    EXPECT_NEAR(gauche, (c.d.centreX - w - 20) * kPixelsPerPoint, 2.0) << c.quoi;
    EXPECT_NEAR(droite, (c.d.centreX + w + 20) * kPixelsPerPoint, 2.0) << c.quoi;

    f.cls();
    dessineBoiteAide(f, c.d, c.texte);
    EXPECT_EQ(dernier().x, attendu(dernier().width)) << c.quoi;
    EXPECT_EQ(dernier().y, c.d.texteAideY);
}

TEST_P(Kit, BravoIsCentredOnTheLayoutAndSaysWhereItStarts) {
    const Cas& c = GetParam();
    setUp();
    const Position p = dessineBravo(f, c.d);
    EXPECT_EQ(dernier().text, U"Bravo");
    EXPECT_EQ(dernier().x, attendu(dernier().width));
    EXPECT_EQ(p.x, dernier().x);
    EXPECT_EQ(p.y, c.d.bravoY);
}

// With the fonts of the suite, "utilise le signe x", "je termine le calcul" and "7" are
// texts whose half width may end in .5; the others do not.
INSTANTIATE_TEST_SUITE_P(
    Dispositions, Kit,
    ::testing::Values(Cas{"modèle", kDispositionModele, U"utilise le signe x"},
                      Cas{"modèle", kDispositionModele, texteScore(1)},
                      Cas{"modèle", kDispositionModele, U"je termine le calcul"},
                      Cas{"algèbre", algebre(), U"7"}, Cas{"algèbre", algebre(), texteScore(10)},
                      Cas{"décalée", decalee(), U"Non"},
                      Cas{"décalée", decalee(), U" il n'y a pas de carrés "}));

} // namespace
