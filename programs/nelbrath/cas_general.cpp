#include "programs/nelbrath/cas_general.h"

#include <algorithm>

#include "programs/nelbrath/generateurs.h"
#include "programs/nelbrath/produits.h"

namespace nelbrath {

namespace {

ReglesDeuxEssais reglesCasGeneral() {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", U"FIN3");
    reglesNelbrath(r, U"algebre3");
    r.editeur.longueurMax = 62;
    r.editeur.carre = true;
    r.scoreChargement = 1;
    r.plancherEchec = 0;
    r.questionX = 120;
    r.disposition.aide = {40, 233, 440, 293, 200, 240, 70, 270};
    r.messageParentheses = U" C'est exact, maintenant supprime les parenthèses ";
    r.ligneExacteEtape = true;
    return r;
}

} // namespace

CasGeneral::CasGeneral(App& app, AlgebraVariables& v)
    : RetourAccueil(app, U"algebre3", v, reglesCasGeneral()) {
    style = WindowStyle::FullScreen;
}

void CasGeneral::visitVariables(const VarVisitor& visit) {
    EcranDeuxEssais::visitVariables(visit);
    visit("contientIdentite", static_cast<long long>(contientIdentite));
    visit("signeEntreParties", signeEntreParties);
}

void CasGeneral::genereQuestion(int& score) {
    const QuestionCasGeneral q = genereCasGeneral(score, app().random());
    chargeQuestion(av, q.question);
    contientIdentite = q.contientIdentite;
    signeEntreParties = q.signeEntreParties;
}

void CasGeneral::saisitReponse() {
    const char32_t k = v.touche.size() == 1 ? v.touche[0] : U'\0';
    const bool commence = !v.reponse.empty() || (k >= U'0' && k <= U'9') || k == U'-' ||
                          k == U'(' || v.touche == v.lettre;
    const bool place = static_cast<int>(v.reponse.size()) < regles_.editeur.longueurMax ||
                       k == U'\b' || k == U'\r' || k == U'=';
    EcranDeuxEssais::saisitReponse();
    // Only a question that an identity shortens gets told that its line is too long.
    if (commence && place && v.reponse.size() > 60 && contientIdentite == 1)
        afficheMessage(U"C'est trop long, utilise les identités remarquables");
}

Text CasGeneral::choisitAide() const {
    if (v.nbEssais == 2) return U"                   observe bien la correction";
    if (v.etapeCourante == 0 &&
        std::count(v.reponse.begin(), v.reponse.end(), U'²') < v.nbCarresAttendus)
        return U"             vérifie si tu n'as pas oublié un carré";
    if (signeFaux(3, 14)) return U"                    vérifie bien tes signes  ";
    return U"                tu as le droit à un autre essai ";
}

} // namespace nelbrath
