#include "programs/tuvasil/tuvasil4.h"

#include "framework/dessins.h"
#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/regles.h"

namespace tuvasil {

namespace {

ReglesDeuxEssais regles4() {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", U"FIN");
    reglesTuvasil(r);
    r.editeur.longueurMax = 38;
    r.editeur.parentheses = false;
    r.editeur.carre = true;
    r.editeur.messageParenthese = U" Il n'y a pas de parenthèses ";
    r.editeur.messageMultiplie = U"n'utilise pas le signe multiplié";
    r.plancherEchec = 6;
    r.seuilPointApresEchec = 5;
    r.aideGardee = true;
    r.morceauLigneDeveloppee = 8;
    r.morceauLigneReduite = 9;
    r.petitX = true;
    r.finQuestion = 204;
    r.debutReponse = 240;
    r.questionY = 120;
    r.ligne1 = 120;
    r.ligne2 = 160;
    return r;
}

bool finDeLigne(const Text& touche) {
    return touche == U"\r" || touche == U"=";
}

} // namespace

Tuvasil4::Tuvasil4(App& app, AlgebraVariables& v)
    : EcranDeuxEssais(app, U"Tuvasil4", v, regles4()),
      touchecarree(ajouteToucheCarree(*this, 9960, 4320, 5775)) {}

void Tuvasil4::genereQuestion(int& score) {
    chargeQuestion(av, genereCarresEtroits(score, app().random(), largeurQuestion(*this)));
}

Text Tuvasil4::choisitAide() const {
    if (v.nbEssais >= 2) return kJeTeDonneLaCorrection;
    if (v.reponse.find(U'²') == Text::npos)
        return U"          tu dois utiliser un carré  : " + av.morceaux[7];
    if (v.etapeCourante == 0 && v.nbReussites > 2)
        return U"            effectue d'abord les multiplications";
    return kAutreEssai;
}

void Tuvasil4::signaleErreur() {
    const bool echec = v.nbEssais < 2;
    EcranDeuxEssais::signaleErreur();
    if (echec && v.nbEssais < 2 && v.reponse.find(U'²') == Text::npos)
        touchecarree.setVisible(true);
}

void Tuvasil4::Form_KeyPress(char32_t c) {
    const bool entreeSurLigneVide = c == 13 && v.nbEssais != 2 && v.reponse.empty();
    EcranDeuxEssais::Form_KeyPress(c);
    if (entreeSurLigneVide) touchecarree.setVisible(false);
}

void Tuvasil4::saisitReponse() {
    EcranDeuxEssais::saisitReponse();
    if (!finDeLigne(v.touche)) touchecarree.setVisible(false);
}

} // namespace tuvasil
