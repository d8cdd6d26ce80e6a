#include "framework/ecran_calcul.h"

EcranCalcul::EcranCalcul(App& app, Text name, LineVariables& v, Generateur g, ReglesExercice regles)
    : EcranExercice(app, std::move(name), v, std::move(regles)), generateur_(g) {}

void EcranCalcul::genereQuestion(int& score) {
    question_ = generateur_(score, app().random());
    const LineQuestion& q = question_;
    lv.lettre = q.lettre;
    lv.enonce = q.enonce;
    lv.valeurAttendue = q.valeurAttendue;
    lv.valeurLettre = q.valeurLettre;
    for (size_t k = 0; k < lv.etapes.size(); ++k)
        lv.etapes[k] = q.etapes[k];
    lv.etapeCourante = q.etapeCourante;
    lv.nbFermantes = 0;
    aides()[0] = q.aide0;
    titre.setCaption(q.titre);
}

void EcranCalcul::dispositionHaute() {
    titre.setTwips(1320, 240, 6855, 495);
    arret.setTwips(120, 6600, 480, 480);
    fleche.setTwips(9000, 6600, 480, 480);
}
