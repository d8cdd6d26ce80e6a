#include "programs/tuvasil/tuvasil31.h"

#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/regles.h"

namespace tuvasil {

namespace {

ReglesAlgebre regles31() {
    ReglesAlgebre r = reglesTuvasil(reglesUnEssai(U"accueil", U"FIN"));
    r.editeur.longueurMax = 30;
    r.editeur.carre = false;
    r.finQuestion = 240;
    r.zeroSeulReduit = true;
    return r;
}

} // namespace

Tuvasil31::Tuvasil31(App& app, AlgebraVariables& v)
    : EcranUnEssai(app, U"Tuvasil31", v, regles31()) {}

void Tuvasil31::genereQuestion(int& score) {
    chargeQuestion(av, genereParentheses(score, app().random()));
}

void Tuvasil31::Form_KeyPress(char32_t c) {
    // The flag goes before the editor sees the key, so Enter after a bubble checks at once.
    if (c != 27) v.messageAffiche = 0;
    EcranUnEssai::Form_KeyPress(c);
}

Text Tuvasil31::choisitAide() const {
    if (signeFaux(3, 5)) return U"                 fais bien attention aux signes";
    return U"                   je te donne la correction ";
}

void Tuvasil31::signaleErreur() {
    EcranUnEssai::signaleErreur();
    if (v.nbReussites >= 1) v.nbReussites = v.nbReussites - 1;
}

void Tuvasil31::afficheCorrection() {
    fleche.setVisible(false);
    setFont(U"Times new roman", 20);
    effaceReponse();
    boxFilled(0, 210, 450, 240, paletteColor(15));
    boxFilled(0, 321, scaleWidth(), 360, paletteColor(15));
    v.reponse.clear();
    v.couleur = 12;
    const auto& m = av.morceaux;
    // With a step kept, it stays on the first line and only the reduced line is printed.
    if (v.ligneReponse == regles_.ligne1) {
        effaceReponse();
        imprimeA(v.debutReponse, regles_.ligne1, m[9]);
    }
    imprimeA(v.debutReponse, regles_.ligne2, m[10]);
    imprimeA(v.debutReponse - regles_.ecartEgal, regles_.ligne2, U"=");
    boxFilled(0, 213, 440, 285, paletteColor(15));
    afficheScore();
}

} // namespace tuvasil
