// An exercise screen of the line calculations whose questions come from a generator.
#pragma once

#include "framework/ecran_exercice.h"
#include "framework/etapes.h"

class EcranCalcul : public EcranExercice {
  public:
    using Generateur = LineQuestion (*)(int score, Random& rnd);
    EcranCalcul(App& app, Text name, LineVariables& v, Generateur g);

    void genereQuestion(int& score) override;

    // Places the controls as on the screens whose title stands higher.
    void dispositionHaute();

  private:
    Generateur generateur_;
};
