#include "programs/tuvasil/tuvasil2.h"

#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/regles.h"

namespace tuvasil {

namespace {

ReglesDeuxEssais regles2() {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", U"FIN");
    reglesTuvasil(r);
    r.editeur.longueurMax = 38;
    r.editeur.parentheses = false;
    r.editeur.carre = false;
    r.editeur.messageParenthese = U" Il n'y a pas de parenthèses ";
    r.editeur.messageMultiplie = U"n'utilise pas le signe multiplié";
    r.plancherEchec = 4;
    r.scoreEpargne = 6;
    r.seuilPointApresEchec = 4;
    r.morceauLigneDeveloppee = 8;
    r.morceauLigneReduite = 9;
    r.questionX = 194;
    r.debutReponse = 200;
    return r;
}

} // namespace

Tuvasil2::Tuvasil2(App& app, AlgebraVariables& v)
    : EcranDeuxEssais(app, U"Tuvasil2", v, regles2()) {}

void Tuvasil2::genereQuestion(int& score) {
    chargeQuestion(av,
                   genereTermesSemblablesEtroits(score, app().random(), largeurQuestion(*this)));
}

// The hints are tried in order and the last that applies wins: up to 5 points the
// coefficient or letter hint, above that the regrouping hint while no line was right, then
// another attempt, and on the last attempt the correction.
Text Tuvasil2::choisitAide() const {
    if (v.nbReussites <= 5) {
        if (v.reponse.find(v.lettre) == Text::npos)
            return U"                       tu as oublié la lettre";
        return U"                 ajoute les coefficients : " + av.morceaux[7];
    }
    if (v.etapeCourante == 0) return U"              regroupe les termes semblables";
    if (v.nbEssais < 2) return kAutreEssai;
    return kJeTeDonneLaCorrection;
}

} // namespace tuvasil
