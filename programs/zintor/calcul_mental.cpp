#include "programs/zintor/calcul_mental.h"

namespace zintor {

CalculMental::CalculMental(App& app, LineVariables& v)
    : EcranValeurs(app, U"Pradvin", v), Picture1(add<PictureBox>(U"Picture1")) {
    vue.score = &nbPoints;
    Picture1.setTwips(12000, 1920, 1575, 2775);
    fleche.setTwips(9840, 7680, 480, 480);
    arret.setTwips(480, 7680, 480, 480);
}

void CalculMental::nouvelExercice() {
    exercice = tireExerciceCalculMental(nbPoints, app().random());
    titre.setCaption(exercice.titre);
}

} // namespace zintor
