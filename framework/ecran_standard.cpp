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
    fleche.picture = kFleche;
    fleche.visible = false;
    arret.picture = kStop;
    arret.visible = false;
}

void EcranStandard::afficheLigne(const Text& ligne) {
    setForeColorIndex(v.couleur);
    currentX = v.posX;
    currentY = v.posY;
    setFont(U"Times new roman", 18);
    print(prefixeLigne() + ligne.substr(0, 1));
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
    if (gagnePoint()) ++v.nbReussites;
    v.couleur = 15;
    const Position p = dessineBravo(*this, disposition);
    v.posX = p.x;
    v.posY = p.y;
    afficheScore();
}

void EcranStandard::afficheMessage(const Text& message) {
    v.messageAffiche = 1;
    dessineBulle(*this, disposition, message);
}

void EcranStandard::afficheScore() {
    fleche.setVisible(true);
    arret.setVisible(true);
    v.etapeCourante = etapeApresScore();
    v.texteMessage = texteScore(v.nbReussites);
    dessineBoiteScore(*this, disposition, v.texteMessage);
}

void EcranStandard::afficheAide() {
    dessineBoiteAide(*this, disposition, v.texteMessage);
}

void EcranStandard::effaceBandeMessage() {
    effaceBande(*this, disposition);
}
