#include "programs/bostnik/ecran_calcul.h"

EcranCalcul::EcranCalcul(App& app, Text name, LineVariables& v, Generateur g)
    : EcranExercice(app, std::move(name), v), generateur_(g) {}

void EcranCalcul::genereQuestion(int& score) {
    const LineQuestion q = generateur_(score, app().random());
    lv.lettre = q.lettre;
    lv.enonce = q.enonce;
    lv.valeurAttendue = q.valeurAttendue;
    for (size_t k = 0; k < lv.etapes.size(); ++k)
        lv.etapes[k] = q.etapes[k];
    lv.etapeCourante = q.etapeCourante;
    lv.nbFermantes = 0;
    titre.setCaption(q.titre);
}

void EcranCalcul::dispositionHaute() {
    titre.setTwips(1320, 240, 6855, 495);
    arret.setTwips(120, 6600, 480, 480);
    fleche.setTwips(9000, 6600, 480, 480);
}
