#include "programs/tuvasil/tuvasil1.h"

#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/regles.h"

namespace tuvasil {

namespace {

ReglesDeuxEssais regles1() {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", U"FIN");
    reglesTuvasil(r);
    r.editeur.longueurMax = 34;
    r.editeur.parentheses = false;
    r.editeur.carre = false;
    r.editeur.messageParenthese = U" il n'y a pas besoins de parenthèses ";
    r.editeur.messageMultiplie = U"On n'utilise pas le signe multiplié";
    r.editeur.messageSignes = U" utilise la règle des signes ";
    r.editeur.messageLettreChiffre = true;
    r.plancherEchec = 6;
    r.seuilPointApresEchec = 5;
    r.aideGardee = true;
    r.morceauLigneDeveloppee = 10;
    r.morceauLigneReduite = 11;
    r.petitX = true;
    r.finQuestion = 204;
    r.debutReponse = 240;
    r.questionY = 120;
    r.ligne1 = 120;
    r.ligne2 = 160;
    return r;
}

} // namespace

Tuvasil1::Tuvasil1(App& app, AlgebraVariables& v)
    : EcranDeuxEssais(app, U"Tuvasil1", v, regles1()) {}

void Tuvasil1::genereQuestion(int& score) {
    chargeQuestion(av, genereProduitsCourts(score, app().random()));
}

// texteMessage holds the generator's hint, or the hint of an earlier failure on this question.
Text Tuvasil1::choisitAide() const {
    if (v.nbEssais >= 2) return kJeTeDonneLaCorrection;
    Text aide = v.texteMessage;
    if (v.etapeCourante == 0 && v.nbReussites > 6)
        aide = U"              effectue d'abord les multiplications";
    if (v.reponse.find(v.lettre) == Text::npos && av.morceaux[11] != U" 0")
        aide = U"                      tu as oublié la lettre";
    return aide;
}

Text Tuvasil1::messageEtape() const {
    if (v.zeroInutile == 1) return U" Bravo, supprime les 0 inutiles ";
    if (v.nbTermes > v.nbTermesAttendus) return U"  c'est bien, continue à réduire  ";
    if (v.unInutile == 1) return U" Bravo, supprime les 1 inutiles ";
    return {};
}

} // namespace tuvasil
