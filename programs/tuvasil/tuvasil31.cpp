#include "programs/tuvasil/tuvasil31.h"

#include "programs/tuvasil/generateurs.h"
#include "programs/tuvasil/regles.h"

namespace tuvasil {

namespace {

ReglesUnEssai regles31() {
    ReglesUnEssai r = reglesUnEssai(U"accueil", U"FIN");
    reglesTuvasil(r);
    r.editeur.longueurMax = 30;
    r.editeur.carre = false;
    r.finQuestion = 240;
    r.zeroSeulReduit = true;
    // With a step kept, it stays on the first line and only the reduced line is printed.
    r.correction = {{{0, 210, 450, 240}, {0, 321, 0, 360}},
                    {{1, {9}, false, true}, {2, {10}, true}},
                    {{0, 213, 440, 285}}};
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

} // namespace tuvasil
