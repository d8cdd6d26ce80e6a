#include "programs/zintor/intro.h"

namespace zintor {

Intro::Intro(App& app, LineVariables& v) : EcranValeurs(app, U"intro", v) {
    fleche.setTwips(9720, 7200, 480, 480);
    arret.setTwips(480, 7200, 480, 480);
}

void Intro::nouvelExercice() {
    exercice = tireExerciceIntro(v.nbReussites, app().random());
    v.valeurLettre = exercice.valeurLettre;
    titre.setCaption(exercice.titre);
}

} // namespace zintor
