#include "framework/dessins.h"

#include "drawing/pictures.h"

namespace {
void remplissageRouge(Form& f) {
    f.setFillColorIndex(4);
    f.setFillStyle(FillStyle::Solid);
    f.setDrawWidth(3);
}

void imprimeA(Form& f, double x, double y, const Text& texte) {
    f.currentX = x;
    f.currentY = y;
    f.print(texte);
}
} // namespace

long long demiLargeur(const Form& f, const Text& texte) {
    return num::roundHalfEven(f.textWidth(texte) / 2);
}

Position dessineBravo(Form& f, const DispositionMessages& d) {
    f.setFont(U"Arial", 20);
    const Position p{static_cast<long long>(d.centreX) - demiLargeur(f, U"Bravo"),
                     static_cast<long long>(d.bravoY)};
    remplissageRouge(f);
    f.circle(d.centreX, d.ellipseBravoY, 40, paletteColor(8), 0.7);
    f.setForeColorIndex(15);
    imprimeA(f, p.x, p.y, U"Bravo");
    return p;
}

void dessineBulle(Form& f, const DispositionMessages& d, const Text& message) {
    f.setFont(U"Arial", 16);
    const long long w = demiLargeur(f, message);
    remplissageRouge(f);
    f.circle(d.centreX, d.bulleY, 40 + w, paletteColor(8), 0.15);
    f.setForeColorIndex(15);
    imprimeA(f, d.centreX - w, d.texteBulleY, message);
}

Text texteScore(long long score) {
    return U" Score =" + num::signedText(score);
}

void dessineBoiteScore(Form& f, const DispositionMessages& d, const Text& texte) {
    f.setFont(U"Arial", 16);
    const long long w = demiLargeur(f, texte);
    remplissageRouge(f);
    f.box(d.centreX - w - 20, d.scoreHaut, d.centreX + w + 20, d.scoreBas, paletteColor(8));
    f.setForeColorIndex(15);
    imprimeA(f, d.centreX - w, d.texteScoreY, texte);
}

void dessineBoiteAide(Form& f, const DispositionMessages& d, const Text& aide) {
    f.setFillColorIndex(11);
    f.setFillStyle(FillStyle::Solid);
    f.setDrawWidth(3);
    f.box(d.aideGauche, d.aideHaut, d.aideDroite, d.aideBas, paletteColor(3));
    f.setFont(U"Arial", 16);
    f.setForeColorIndex(0);
    imprimeA(f, d.trompesX, d.trompesY, U"Tu te trompes, ");
    imprimeA(f, d.centreX - demiLargeur(f, aide), d.texteAideY, aide);
}

void effaceBande(Form& f, const DispositionMessages& d) {
    f.boxFilled(0, d.bandeHaut, f.scaleWidth(), d.bandeBas, paletteColor(15));
}

PictureBox& ajouteToucheCarree(Form& f, double gaucheTwips, double hautTwips, double largeurTwips) {
    enregistreToucheCarree();
    PictureBox& p = f.add<PictureBox>(U"touchecarrée");
    p.setTwips(gaucheTwips, hautTwips, largeurTwips, 2535);
    p.picture = kToucheCarree;
    p.border = false;
    p.visible = false;
    return p;
}

void enregistreToucheCarree() {
    if (imageConnue(kToucheCarree)) return;
    enregistreImage(kToucheCarree, 377, 169, [](Form& f) {
        const Rgb gris = paletteColor(8), rouge = paletteColor(4);
        f.boxFilled(0, 0, 376, 168, paletteColor(7));
        // two rows of keys, the "²" key first on the second row
        for (int rang = 0; rang < 2; ++rang)
            for (int i = 0; i < 6; ++i) {
                const double x = 10 + i * 44 + rang * 10, y = 70 + rang * 46;
                f.setFillColorIndex(15);
                f.setFillStyle(FillStyle::Solid);
                f.box(x, y, x + 38, y + 38, gris);
            }
        f.setFont(U"Arial", 14);
        f.setForeColorIndex(0);
        f.currentX = 30;
        f.currentY = 118;
        f.print(U"²");
        f.setDrawWidth(3);
        f.line(140, 40, 44, 112, rouge);
        f.line(44, 112, 48, 96, rouge);
        f.line(44, 112, 60, 108, rouge);
        f.setForeColorIndex(4);
        f.setFont(U"Arial", 16);
        f.currentX = 150;
        f.currentY = 20;
        f.print(U"La touche carrée");
    });
}
