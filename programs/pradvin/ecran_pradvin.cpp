#include "programs/pradvin/ecran_pradvin.h"

#include <string>

#include "framework/reponse_juste.h"

namespace pradvin {

DispositionMessages messagesPradvin(double centreX, double bravoY) {
    DispositionMessages m;
    m.centreX = centreX;
    m.bravoY = bravoY;
    m.ellipseBravoY = bravoY + 12;
    m.scoreHaut = bravoY + 40;
    m.scoreBas = bravoY + 70;
    m.texteScoreY = bravoY + 46;
    return m;
}

namespace {
bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}
} // namespace

EcranPradvin::EcranPradvin(App& app, Text name, Variables& v, Int16& score, DispositionPradvin d,
                           bool avecTitre)
    : EcranBase(app, std::move(name), vueImpression(v, score), avecTitre),
      Minuterie(add<Timer>(U"Minuterie")), v(v), d_(std::move(d)) {
    disposition = d_.messages;
    lectureFleches = LectureFleches::FlecheSeule;
    setScaleMode(ScaleMode::Points);
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    arret.setTwips(120, 6600, 480, 480);
}

void EcranPradvin::afficheLigne(const Text& ligne) {
    setForeColorIndex(v.couleur);
    currentX = v.posX;
    currentY = v.posY;
    setFont(U"Times New Roman", 28);
    print(ligne.substr(0, 1));
    for (size_t i = 1; i < ligne.size(); ++i) {
        const char32_t c = ligne[i], p = ligne[i - 1];
        currentY = v.posY;
        setFont(U"Times New Roman", 28);
        if (d_.blancsLigne && (!estChiffre(p) || !estChiffre(c))) print(U" ");
        if (c == U'x') {
            setFont(U"Arial", 14);
            currentY = v.posY + d_.baisseFois;
        }
        print(Text(1, c));
    }
    setFont(U"Times New Roman", 28);
}

void EcranPradvin::effaceReponse() {
    boxFilled(v.posX - d_.margeEfface, v.posY, scaleWidth(), v.posY + 40, paletteColor(15));
}

void EcranPradvin::afficheScore() {
    Minuterie.setEnabled(false);
    EcranBase::afficheScore();
}

void EcranPradvin::saisitReponse() {
    const char32_t c = v.touche.empty() ? 0 : v.touche[0];
    const EditionNombre e = editeNombre(v.reponse, c, reglesReponse);
    v.reponse = e.ligne;
    if (c == U'\r' || c == U'=') {
        if (e.verify) verifieReponse();
        return;
    }
    reecritReponse();
}

void EcranPradvin::reecritReponse() {
    v.couleur = 1;
    effaceReponse();
    ecritLigne(v.reponse);
    print(U" ?");
}

void EcranPradvin::marqueFaux(double y) {
    if (!v.reponse.empty()) {
        setFillColorIndex(11);
        setFillStyle(FillStyle::Solid);
        setDrawWidth(3);
        box(380, y + 3, 460, y + 33, paletteColor(3));
        setFont(U"Arial", 16);
        setForeColorIndex(12);
        imprimeA(*this, 400, y + 10, U"FAUX");
    }
    setForeColorIndex(1);
    setFontSize(10);
    imprimeA(*this, posMessage, 335, v.consigne);
}

void EcranPradvin::afficheBravoEtRegle() {
    afficheBravo();
    v.consigne.clear();
    posMessage = static_cast<int>(d_.regleX);
    if (score() == 1) {
        v.consigne = d_.regle;
        setFont(U"Arial", 10);
        setForeColorIndex(1);
        imprimeA(*this, d_.regleX, 335, v.consigne);
    }
}

std::vector<std::string> EcranPradvin::tapeReponse(int attendue) const {
    return lignesTapeReponse(v.reponse.size(), num::plainText(attendue));
}

void EcranPradvin::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranBase::verifieInvariants(fautes);
    if (v.reponse.size() > 4) fautes.push_back("réponse de plus de quatre chiffres");
}

} // namespace pradvin
