#include "programs/quillot/deuxieme_partie.h"

#include "programs/quillot/generateurs.h"

namespace quillot {

namespace {

ReglesDeuxEssais reglesPartie(bool carres) {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", carres ? U"FIN2" : U"FIN1");
    if (carres) {
        r.editeur.longueurMax = 38;
        r.editeur.carre = true;
    }
    return r;
}

} // namespace

DeuxiemePartie::DeuxiemePartie(App& app, AlgebraVariables& v, bool carres)
    : EcranDeuxEssais(app, carres ? U"algebr22" : U"algebr12", v, reglesPartie(carres)),
      carres_(carres) {}

void DeuxiemePartie::genereQuestion(int& score) {
    const QuestionAlgebre q = carres_ ? genereDeveloppeReduitCarres(score, app().random())
                                      : genereDeveloppeReduit(score, app().random());
    chargeQuestion(av, q);
}

Text DeuxiemePartie::choisitAide() const {
    if (!carres_) return EcranDeuxEssais::choisitAide();
    if (v.nbEssais == 2) return U"                    je te donne la correction";
    if (nbValeursFausses == 1 && v.reponse.find(U'²') == Text::npos) {
        const Text& L = v.lettre;
        return U"    il doit y avoir des carrés car " + L + U" x " + L + U" = " + L + U" ²";
    }
    if (signeFaux(3, 5)) return U"                         vérifie tes signes  ";
    if (v.etapeCourante == 1) return U"                  tu as le droit à un autre essai ";
    if (v.nbOuvrantes >= 1) return U"     développe d'abord chaque parenthèse ";
    return U"        développe correctement chaque parenthèse";
}

} // namespace quillot
