#include "programs/hepsin/ecran_partie.h"

#include <algorithm>

#include "framework/reponse_juste.h"
#include "programs/hepsin/controles.h"
#include "programs/hepsin/questions.h"
#include "programs/hepsin/rapporteur.h"

namespace hepsin {

namespace {
// The screens print through their own procedures: the base reads only the score.
VueImpression vueScore(VariablesHepsin& v) {
    return {nullptr, nullptr, nullptr, nullptr, &v.nbPoints, nullptr};
}
} // namespace

EcranPartie::EcranPartie(App& app, Text name, VariablesHepsin& v, const DispositionPartie& d)
    : EcranBase(app, std::move(name), vueScore(v), false), partie(add<Label>(U"partie")),
      message(add<Label>(U"message")), v(v), d(d) {
    style = WindowStyle::ToolWindow;
    caption = this->name();
    setBackColor(d.fond);
    setFont(U"Times New Roman", 24);
    setFontBold(true);

    partie.left = d.titreL;
    partie.top = d.titreT;
    partie.width = d.titreW;
    partie.height = d.titreH;
    partie.backColor = {255, 255, 224};
    partie.foreColor = {128, 64, 0};
    partie.border = true;
    partie.alignment = Alignment::Center;
    partie.font = {U"Times New Roman", 18, true, false, false};
    partie.setCaption(d.titre);

    message.visible = false;
    message.left = d.messageL;
    message.top = d.messageT;
    message.backColor = {128, 0, 0};
    message.foreColor = {255, 192, 192};
    message.border = true;
    message.alignment = Alignment::Center;
    message.font = {U"Arial", 18, true, false, false};
    message.autoSize = true;

    placeFleche(fleche, kFleche, d.flecheL, d.flecheT);
    placeFleche(arret, kStop, d.arretL, d.arretT);
}

const SortiesEcran& EcranPartie::sorties() const {
    static const SortiesEcran s{.arret = {false, U"", U"accueil"},
                                .echap = {false, U"", U"accueil"},
                                .finNiveau = {false, U"", U"FIN"}};
    return s;
}

void EcranPartie::afficheCadreReponse() {
    setFillColorIndex(10);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    box(d.cadreX1, d.cadreY1, d.cadreX2, d.cadreY2, paletteColor(2));
    setFont(U"Times new roman", 18);
    currentX = d.enteteX;
    currentY = d.enteteY;
    setForeColorIndex(5);
    setFontUnderline(true);
    print(d.enteteCadre);
    setForeColorIndex(5);
    setFontUnderline(false);
    setFont(U"Arial", 28);
    currentX = 645 - textWidth(v.reponse) / 2;
    currentY = d.reponseY;
    print(v.reponse);
}

void EcranPartie::afficheScore() {
    setFillColorIndex(11);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    circle(d.disqueX, d.disqueY, 35, paletteColor(3));
    setForeColorIndex(3);
    setFont(U"Arial", 18);
    currentX = d.scoreX;
    currentY = d.scoreY;
    print(U"Score");
    setFontUnderline(false);
    setForeColorIndex(3);
    setFontSize(24);
    currentX = xScore();
    currentY = d.nombreY;
    print(num::signedText(v.nbPoints));
    arret.visible = true;
    fleche.visible = true;
}

void EcranPartie::saisitReponse() {
    message.visible = false;
    const Saisie s = saisitTouche(v.reponse, v.touche.empty() ? U'\0' : v.touche[0]);
    v.reponse = s.reponse;
    if (!s.message.empty()) montreMessage(s.message);
    afficheCadreReponse();
    print(v.reponse.size() < 6 ? U" ?" : U"°");
}

void EcranPartie::dessineAngle() {
    hepsin::dessineAngle(*this, v);
}

void EcranPartie::poseDemiDisqueGradue() {
    hepsin::poseDemiDisqueGradue(*this, v);
}

void EcranPartie::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (c == 27) {
        if (arret.visible)
            sortieEchap();
        else
            echapQuestion();
    } else if (c == 13) {
        if (fleche.visible)
            entreeApresVerdict();
        else if (!v.reponse.empty())
            valideReponse();
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void EcranPartie::montreMessage(const Text& texte) {
    message.setCaption(texte);
    // Whole inside the window: a message too long for its place moves left just enough.
    message.left = std::min(d.messageL, clientWidth() - message.width);
    message.visible = true;
}

std::vector<std::string> EcranPartie::lignesReponseJuste() const {
    if (fleche.visible) return {};
    return lignesTapeReponse(v.reponse.size() / 2, num::plainText(v.mesure));
}

} // namespace hepsin
