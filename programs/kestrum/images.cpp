#include "programs/kestrum/images.h"

#include "drawing/form.h"
#include "drawing/pictures.h"

namespace kestrum {

namespace {

const Rgb kRouge{192, 0, 0}, kVert{0, 128, 0}, kBleu{0, 0, 160}, kNoir{0, 0, 0},
    kBlanc{255, 255, 255}, kJaune{255, 224, 64}, kGris{96, 96, 96};

void disque(Form& f, double x, double y, double r, Rgb couleur) {
    f.setFillStyle(FillStyle::Solid);
    f.setFillColor(couleur);
    f.circle(x, y, r, couleur);
}

void texte(Form& f, double x, double y, const Text& t, double taille, Rgb couleur) {
    f.setFont(U"Arial", taille);
    f.setFontBold(true);
    f.setForeColor(couleur);
    f.currentX = x;
    f.currentY = y;
    f.print(t);
}

// A car seen from the side, facing right: 73 x 50.
void voiture(Form& f) {
    f.boxFilled(4, 22, 70, 38, kRouge);
    f.boxFilled(18, 8, 52, 23, kRouge);
    f.boxFilled(22, 11, 34, 21, kBlanc);
    f.boxFilled(37, 11, 49, 21, kBlanc);
    disque(f, 18, 39, 9, kNoir);
    disque(f, 56, 39, 9, kNoir);
    disque(f, 18, 39, 4, kGris);
    disque(f, 56, 39, 4, kGris);
}

// A smiling face.
void reussite(Form& f) {
    disque(f, 90, 76, 70, kJaune);
    disque(f, 64, 56, 9, kNoir);
    disque(f, 116, 56, 9, kNoir);
    f.setDrawWidth(6);
    f.setFillStyle(FillStyle::Transparent);
    f.arc(90, 80, 42, kNoir, 3.7, 5.72);
}

// A red cross.
void echec(Form& f) {
    f.setDrawWidth(18);
    f.line(24, 24, 134, 128, kRouge);
    f.line(134, 24, 24, 128, kRouge);
}

// The number line with the car: "Aller-Retour".
void niveau1(Form& f) {
    f.setDrawWidth(3);
    f.line(10, 110, 290, 110, kNoir);
    for (int k = 0; k <= 5; ++k) {
        f.line(30 + 50 * k, 110, 30 + 50 * k, 120, kNoir);
        texte(f, 24 + 50 * k, 124, num::plainText(3 * k), 12, kBleu);
    }
    f.setDrawWidth(1);
    voiture(f);
}

// A multiplication: "Entrainement".
void niveau2(Form& f) {
    texte(f, 40, 50, U"7 x 8 = ?", 32, kBleu);
    texte(f, 60, 120, U"2 3 4 5", 24, kVert);
}

// A stopwatch: "Record".
void niveau3(Form& f) {
    f.setDrawWidth(6);
    f.setFillStyle(FillStyle::Solid);
    f.setFillColor(kBlanc);
    f.circle(150, 110, 70, kVert);
    f.boxFilled(140, 20, 160, 36, kVert);
    f.setDrawWidth(4);
    f.line(150, 110, 150, 60, kRouge);
    f.line(150, 110, 190, 110, kNoir);
}

// A house: back home.
void accueil(Form& f) {
    f.setDrawWidth(3);
    f.line(6, 26, 32, 4, kRouge);
    f.line(32, 4, 58, 26, kRouge);
    f.boxFilled(12, 26, 52, 52, kBleu);
    f.boxFilled(26, 36, 38, 52, kJaune);
}

// A cup: the record.
void record(Form& f) {
    f.setFillStyle(FillStyle::Solid);
    f.setFillColor(kJaune);
    f.circle(32, 18, 16, kJaune);
    f.boxFilled(16, 2, 48, 18, kJaune);
    f.boxFilled(28, 32, 36, 44, kJaune);
    f.boxFilled(18, 44, 46, 52, kJaune);
}

} // namespace

void enregistreImages() {
    if (imageConnue(kImageVoiture)) return;
    enregistreImage(kImageVoiture, 73, 50, voiture);
    enregistreImage(kImageReussite, 180, 151, reussite);
    enregistreImage(kImageEchec, 158, 153, echec);
    enregistreImage(kImageNiveau1, 300, 200, niveau1);
    enregistreImage(kImageNiveau2, 300, 200, niveau2);
    enregistreImage(kImageNiveau3, 300, 200, niveau3);
    enregistreImage(kImageAccueil, 64, 54, accueil);
    enregistreImage(kImageRecord, 64, 54, record);
}

} // namespace kestrum
