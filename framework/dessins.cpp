#include "framework/dessins.h"

#include "drawing/pictures.h"

namespace {
// A solid fill in palette colour couleur, lines 3 wide.
void remplissage(Form& f, int couleur) {
    f.setFillColorIndex(couleur);
    f.setFillStyle(FillStyle::Solid);
    f.setDrawWidth(3);
}
} // namespace

void imprimeA(Form& f, double x, double y, const Text& texte) {
    f.currentX = x;
    f.currentY = y;
    f.print(texte);
}

long long demiLargeur(const Form& f, const Text& texte) {
    return num::roundHalfEven(f.textWidth(texte) / 2);
}

double centreSur(const Form& f, double centre) {
    return centre != 0 ? centre : f.scaleWidth() / 2;
}

long long xCentre(const Form& f, double centre, const Text& texte) {
    return num::roundHalfEven(centreSur(f, centre) - f.textWidth(texte) / 2);
}

Position dessineBravo(Form& f, const DispositionMessages& d) {
    f.setFont(U"Arial", 20);
    const double c = centreSur(f, d.centreX);
    const Position p{num::roundHalfEven(c - f.textWidth(U"Bravo") / 2 + d.decalageBravo),
                     static_cast<long long>(d.bravoY)};
    remplissage(f, 4);
    f.circle(c, d.ellipseBravoY, 40, paletteColor(8), 0.7);
    f.setForeColorIndex(15);
    imprimeA(f, p.x, p.y, Text(d.texteBravo));
    return p;
}

void dessineBulle(Form& f, const DispositionMessages& d, const Text& message) {
    f.setFont(Text(d.policeBulle), d.tailleBulle);
    const double c = centreSur(f, d.centreBulleX);
    remplissage(f, d.couleurBulle);
    const double rayon = d.rayonBulle > 0 ? d.rayonBulle : d.margeBulle + demiLargeur(f, message);
    f.circle(c, d.bulleY, rayon, paletteColor(8), 0.15);
    f.setForeColorIndex(15);
    imprimeA(f, xCentre(f, c, message), d.texteBulleY, message);
}

Text texteScore(long long score) {
    return U" Score =" + num::signedText(score);
}

void dessineBoiteScore(Form& f, const DispositionMessages& d, const Text& texte) {
    f.setFont(U"Arial", 16);
    const double c = centreSur(f, d.centreX);
    const long long w = demiLargeur(f, texte);
    remplissage(f, 4);
    f.box(c - w - 20, d.scoreHaut, c + w + 20, d.scoreBas, paletteColor(8));
    f.setForeColorIndex(15);
    imprimeA(f, xCentre(f, c, texte), d.texteScoreY, texte);
}

Position dessineBoiteAide(Form& f, const DispositionMessages& d, const Text& aide) {
    const BoiteAide& b = d.aide;
    remplissage(f, 11);
    f.box(b.gauche, b.haut, b.droite, b.bas, paletteColor(3));
    f.setFont(U"Arial", d.tailleEntete);
    f.setForeColorIndex(0);
    imprimeA(f, b.enteteX, b.enteteY, Text(d.enteteAide));
    f.setFontSize(d.tailleAide);
    const Position p{b.texteX != 0 ? static_cast<long long>(b.texteX) : xCentre(f, d.centreX, aide),
                     static_cast<long long>(b.texteY)};
    imprimeA(f, p.x, p.y, aide);
    return p;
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
        imprimeA(f, 30, 118, U"²");
        f.setDrawWidth(3);
        f.line(140, 40, 44, 112, rouge);
        f.line(44, 112, 48, 96, rouge);
        f.line(44, 112, 60, 108, rouge);
        f.setForeColorIndex(4);
        f.setFont(U"Arial", 16);
        imprimeA(f, 150, 20, U"La touche carrée");
    });
}
