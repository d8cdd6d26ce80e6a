// An exercise screen of the line calculations whose questions come from a generator.
#pragma once

#include "framework/ecran_exercice.h"
#include "framework/etapes.h"

class EcranCalcul : public EcranExercice {
  public:
    using Generateur = LineQuestion (*)(int score, Random& rnd);
    EcranCalcul(App& app, Text name, LineVariables& v, Generateur g, ReglesExercice regles);

    // Takes the generator's question into the program variables, the title and aides(0).
    void genereQuestion(int& score) override;

    // Places the controls as on the screens whose title stands higher.
    void dispositionHaute();

    // The last question drawn (its function name, for the screens that print one).
    const LineQuestion& question() const { return question_; }

  private:
    Generateur generateur_;
    LineQuestion question_;
};
