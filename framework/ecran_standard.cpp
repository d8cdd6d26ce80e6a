#include "framework/ecran_standard.h"

namespace {
bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}
} // namespace

EcranStandard::EcranStandard(App& app, Text name, VariablesHead& vars)
    : Form(app, std::move(name)), titre(add<Label>(U"titre")), fleche(add<Image>(U"flèche")),
      arret(add<Image>(U"arret")), v(vars) {
    titre.backColor = {255, 255, 224};
    titre.foreColor = {128, 0, 0};
    titre.border = true;
    titre.alignment = Alignment::Center;
    titre.font = {U"Times New Roman", 18, true, false, false};
    fleche.picture = Picture::Fleche;
    fleche.visible = false;
    arret.picture = Picture::Stop;
    arret.visible = false;
}

void EcranStandard::afficheLigne(const Text& ligne) {
    setForeColorIndex(v.couleur);
    currentX = v.posX;
    currentY = v.posY;
    setFont(U"Times new roman", 18);
    print(v.lettre + U" = " + ligne.substr(0, 1));
    for (size_t i = 1; i < ligne.size(); ++i) {
        const char32_t c = ligne[i], p = ligne[i - 1];
        currentY = v.posY;
        setFont(U"Times new roman", 18);
        if ((!estChiffre(p) || !estChiffre(c)) && c != U'²') print(U" ");
        if (c == U'x') {
            setFont(U"Arial", 10);
            currentY = v.posY + 6;
        }
        print(Text(1, c));
    }
    setFont(U"Times new roman", 18);
}

void EcranStandard::imprimeEnCouleur(const Text& valeur) {
    setForeColorIndex(v.couleur);
    currentX = v.posX;
    currentY = v.posY;
    print(valeur);
}

void EcranStandard::effaceReponse() {
    boxFilled(v.posX - 2, v.posY, scaleWidth(), v.posY + 40, paletteColor(15));
}

void EcranStandard::felicite() {
    titre.setCaption(U"  Félicitations  ");
    ++v.nbReussites;
    setFont(U"Arial", 20);
    v.posY = 280;
    v.couleur = 15;
    v.posX = num::roundHalfEven(240 - textWidth(U"Bravo") / 2);
    setFillColorIndex(4);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    circle(240, 292, 40, paletteColor(8), 0.7);
    imprimeEnCouleur(U"Bravo");
    afficheScore();
}

void EcranStandard::afficheMessage(const Text& message) {
    v.messageAffiche = 1;
    setFont(U"Arial", 16);
    const double w = textWidth(message) / 2;
    setFillColorIndex(4);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    circle(240, 300, 40 + w, paletteColor(8), 0.15);
    setForeColorIndex(15);
    currentX = 240 - w;
    currentY = 290;
    print(message);
}

void EcranStandard::afficheScore() {
    fleche.setVisible(true);
    arret.setVisible(true);
    v.etapeCourante = 1;
    v.texteMessage = U" Score =" + num::signedText(v.nbReussites);
    setFont(U"Arial", 16);
    const double w = textWidth(v.texteMessage) / 2;
    setFillColorIndex(4);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    box(240 - w - 20, 320, 240 + w + 20, 350, paletteColor(8));
    setForeColorIndex(15);
    currentX = 240 - w;
    currentY = 326;
    print(v.texteMessage);
}

void EcranStandard::afficheAide() {
    setFillColorIndex(11);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    box(40, 253, 440, 313, paletteColor(3));
    setFont(U"Arial", 16);
    setForeColorIndex(0);
    currentX = 180;
    currentY = 260;
    print(U"Tu te trompes, ");
    currentX = (480 - textWidth(v.texteMessage)) / 2;
    currentY = 290;
    print(v.texteMessage);
}

void EcranStandard::effaceBandeMessage() {
    boxFilled(0, 240, scaleWidth(), 350, paletteColor(15));
}
