#include "programs/mobrek/images.h"

#include "drawing/form.h"
#include "drawing/pictures.h"

namespace mobrek {

namespace {
// A round glutton 40 pixels wide looking to the right (sens 1) or the left (-1), its mouth
// open wide when it waits for a sign.
void glouton(Form& f, int sens, int couleurCorps, bool bouche) {
    const Rgb noir = paletteColor(0);
    f.setFillStyle(FillStyle::Solid);
    f.setFillColorIndex(couleurCorps);
    f.circle(20, 20, 18, noir);
    f.setFillColorIndex(15);
    f.circle(20 + 7 * sens, 12, 5, noir);
    f.setFillColor(noir);
    f.circle(21 + 8 * sens, 12, 2, noir);
    f.setFillColorIndex(4);
    const double bout = 20 + 16 * sens;
    const double ouverture = bouche ? 8 : 3;
    f.line(20, 26, bout, 26 - ouverture, noir);
    f.line(20, 26, bout, 26 + ouverture, noir);
}

void poseDessin(const Picture& nom, int largeur, int hauteur, int sens, int couleur, bool bouche) {
    enregistreImage(nom, largeur, hauteur, [=](Form& f) { glouton(f, sens, couleur, bouche); });
}

void illustration(Form& f) {
    const Rgb bleu = paletteColor(1), rouge = paletteColor(4);
    f.setDrawWidth(2);
    f.line(20, 80, 590, 80, bleu);
    for (int k = 0; k <= 10; ++k)
        f.line(40 + 52 * k, 74, 40 + 52 * k, 80, bleu);
    f.setFont(U"Times New Roman", 20);
    f.setFontBold(true);
    f.setForeColor(rouge);
    const char32_t* lettres = U"tnoeyar";
    const int cases[] = {1, 3, 4, 6, 7, 9, 10};
    for (int i = 0; i < 7; ++i) {
        f.currentX = 30 + 52 * cases[i];
        f.currentY = 30;
        f.print(Text(1, lettres[i]));
    }
    f.setFillStyle(FillStyle::Solid);
    f.setFillColorIndex(14);
    f.circle(196, 44, 16, paletteColor(0));
}

void exemple(Form& f) {
    const Rgb vert = paletteColor(2), bleu = paletteColor(1);
    f.setDrawWidth(2);
    f.line(20, 60, 590, 60, bleu);
    for (int k = 0; k <= 10; ++k)
        f.line(40 + 52 * k, 54, 40 + 52 * k, 60, bleu);
    f.setDrawWidth(3);
    f.line(352, 100, 248, 100, vert);
    f.line(248, 100, 262, 92, vert);
    f.line(248, 100, 262, 108, vert);
    f.setFont(U"Times New Roman", 18);
    f.setForeColor(bleu);
    f.currentX = 280;
    f.currentY = 110;
    f.print(U"-2");
    f.setFont(U"Times New Roman", 24);
    f.currentX = 200;
    f.currentY = 170;
    f.print(U"Déplacement = -2");
}
} // namespace

void enregistreImages() {
    if (imageConnue(kGoblRepos)) return;
    poseDessin(kGoblRepos, 40, 40, 1, 14, false);
    poseDessin(kGoblGauche, 40, 40, -1, 14, false);
    poseDessin(kGoblPlus, 40, 40, 1, 10, true);
    poseDessin(kGoblMoins, 40, 41, -1, 10, true);
    enregistreImage(kOeil, 50, 25, [](Form& f) {
        const Rgb noir = paletteColor(0);
        f.setFillStyle(FillStyle::Solid);
        f.setFillColorIndex(15);
        f.circle(25, 12, 23, noir, 0.5);
        f.setFillColorIndex(1);
        f.circle(25, 12, 8, noir);
        f.setFillColor(noir);
        f.circle(25, 12, 3, noir);
    });
    enregistreImage(kIllustration, 609, 153, illustration);
    enregistreImage(kExemple, 609, 233, exemple);
}

} // namespace mobrek
