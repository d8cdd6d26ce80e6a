#include "programs/kestrum/multiplication.h"

#include "framework/reponse_juste.h"
#include "framework/visite_variables.h"

namespace kestrum {

EcranMultiplication::EcranMultiplication(App& app, Text name, const DispositionClavier& d,
                                         double questionX, double questionY, double demarrerX,
                                         double demarrerY)
    : EcranClavier(app, std::move(name), d), Question(add<Label>(U"Question")),
      Demarrer(add<Button>(U"Demarrer")) {
    style = WindowStyle::FixedSingle;
    setBackColor({255, 255, 255});
    Question.left = questionX;
    Question.top = questionY;
    Question.width = 340;
    Question.height = 58;
    Question.transparent = true;
    Question.font = {U"Arial", 48, false, false, false};
    Demarrer.left = demarrerX;
    Demarrer.top = demarrerY;
    Demarrer.width = 150;
    Demarrer.height = 36;
    Demarrer.caption = U"Commencer";
    Demarrer.font = {U"Times New Roman", 21.75, false, false, false};
    Demarrer.cancel = true;
    Demarrer.onClick = [this] { Demarrer_Click(); };
}

void EcranMultiplication::afficheQuestion() {
    reponse += touche;
    const LigneQuestion q = ligneQuestion(choix, a, b, reponse);
    calcul = q.calcul;
    bonnereponse = q.bonnereponse;
    Question.setCaption(q.ligne);
    Touche_Valider.setFocus();
}

void EcranMultiplication::poseQuestion(const QuestionTiree& q) {
    choix = q.choix;
    max = chiffresMax(choix);
    a = q.a;
    b = q.b;
    validation = 0;
    derniercalcul = a * b;
    reponse.clear();
    touche.clear();
    afficheQuestion();
    Demarrer.visible = false;
}

void EcranMultiplication::montreReponseFausse() {
    Question.setCaption(ligneFausse(choix, ligneQuestion(choix, a, b, reponse), reponse));
}

void EcranMultiplication::Form_MouseMove(double, double) {
    app().random().next();
}

void EcranMultiplication::visitVariables(const VarVisitor& visit) {
    EcranClavier::visitVariables(visit);
    visiteVariable(visit, "numero", numero);
    visiteVariable(visit, "derniercalcul", derniercalcul);
    visiteVariable(visit, "tirage", tirage);
}

std::vector<std::string> EcranMultiplication::lignesReponseJuste() const {
    if (validation != 0) return {};
    return lignesTapeReponse(reponse.size(), num::plainText(bonnereponse));
}

void EcranMultiplication::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Accueil");
}

} // namespace kestrum
