#include "programs/orlume/ecran_formule.h"

namespace orlume {

namespace {

ReglesExercice reglesFormule(bool carres) {
    ReglesExercice r;
    r.aides = {U"je vais effectuer les opérations entre parenthèses",
               U"je vais calculer les puissances", U"je vais effectuer les multiplications",
               U"je vais terminer le calcul"};
    r.carres = carres;
    r.passeLesPuissances = false;
    r.scoresEpargnes = {0, 5};
    r.etapeDepart = 0;
    // Back home, the first cycling key then only moves the cycle to 1.
    r.etapeApresScore = 0;
    // Step 0 is the substitution: the line after step k is etapes(k + 1).
    r.decalageCorrection = 1;
    r.parenthesesCorrection = ParenthesesCorrection::ContenuLong;
    r.aidesSurEcran = true;
    // No exit unloads the screen: coming back keeps the score it was left with.
    r.arret = {true, U"", U"accueil"};
    r.echap = {true, U"", U"accueil"};
    r.finNiveau = {false, U"", U"FIN"};
    return r;
}

} // namespace

LineQuestion questionDeLigne(QuestionFonction q) {
    q.ligne.nomFonction = q.nomFonction;
    q.ligne.valeurLettre = q.valeurLettre;
    q.ligne.aide0 = q.aide;
    return q.ligne;
}

LineQuestion questionPremierDegre(int score, Random& rnd) {
    return questionDeLigne(genereQuestionPremierDegre(score, rnd));
}

LineQuestion questionSecondDegre(int score, Random& rnd) {
    return questionDeLigne(genereQuestionSecondDegre(score, rnd));
}

EcranFormule::EcranFormule(App& app, Text name, LineVariables& v, Generateur g, bool carres)
    : EcranCalcul(app, std::move(name), v, g, reglesFormule(carres)) {
    titre.setTwips(2160, 240, 5295, 495);
    arret.setTwips(120, 6600, 480, 480);
    fleche.setTwips(9000, 6600, 480, 480);
}

void EcranFormule::genereQuestion(int& score) {
    EcranCalcul::genereQuestion(score);
    nomFonction = question().nomFonction;
}

Text EcranFormule::prefixeLigne() const {
    const Text valeur = v.posY <= 60 ? v.lettre : num::signedText(v.valeurLettre);
    return nomFonction + U"(" + valeur + U") = ";
}

} // namespace orlume
