// Zintor's introduction to the square: 2 + A, 2A and A² for one letter whose value follows
// the score.
#pragma once

#include "programs/zintor/ecran_valeurs.h"

// Zintor's screens share their names with other programs' screens.
namespace zintor {

class Intro : public EcranValeurs {
  public:
    Intro(App& app, LineVariables& v);

    // lettreIntro, valeurLettre and texteValeur.
    ExerciceIntro exercice;

  protected:
    // The program variables: the home screen's cycle and lignes share etapeCourante with
    // the sub-question number.
    Int16& numero() override { return v.etapeCourante; }
    Int16& sansFaute() override { return v.nbSansFaute; }
    Int16& ligne() override { return v.ligneReponse; }
    void nouvelExercice() override;
    SousQuestion sousQuestion(int n) const override {
        return zintor::construitExpression(exercice, n);
    }
    const Text& lettreAide() const override { return exercice.lettreIntro; }
};

} // namespace zintor
