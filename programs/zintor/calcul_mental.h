// Zintor's mental calculation with squares, the screen "Pradvin": two letters, three
// expressions on them.
#pragma once

#include "programs/zintor/ecran_valeurs.h"

// Zintor's screens share their names with other programs' screens.
namespace zintor {

class CalculMental : public EcranValeurs {
  public:
    CalculMental(App& app, LineVariables& v);

    PictureBox& Picture1;
    // lettre1, lettre2, their ranks and values, their texts, operateur and signe.
    ExerciceCalculMental exercice;
    // This screen's own score, sub-question, first-try counter and answer line: it leaves
    // the program's nbReussites, etapeCourante, nbSansFaute and ligneReponse alone.
    Int16 nbPoints;
    Int16 numeroQuestion;
    Int16 nbSansFaute;
    Int16 ligneReponse;

  protected:
    Int16& numero() override { return numeroQuestion; }
    Int16& sansFaute() override { return nbSansFaute; }
    Int16& ligne() override { return ligneReponse; }
    void nouvelExercice() override;
    SousQuestion sousQuestion(int n) const override {
        return zintor::construitExpression(exercice, n);
    }
    const Text& lettreAide() const override { return exercice.lettre1; }
};

} // namespace zintor
