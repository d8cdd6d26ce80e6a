// The function-value exercise screen of Orlume: the template with a substitution step 0,
// lines written F(a) = for the question and F( 4) = for the answers, and the hints kept on
// the screen. formule1 and formule2 differ by their generator and the "²" key.
#pragma once

#include "framework/ecran_calcul.h"
#include "programs/orlume/generateurs.h"

namespace orlume {

class EcranFormule : public EcranCalcul {
  public:
    EcranFormule(App& app, Text name, LineVariables& v, Generateur g, bool carres);

    void genereQuestion(int& score) override;

    // The capital naming the function of the question.
    Text nomFonction;

  protected:
    Text prefixeLigne() const override;
};

// A function question as the template takes it: the function name, the value and the hint
// of step 0 carried over.
LineQuestion questionDeLigne(QuestionFonction q);
LineQuestion questionPremierDegre(int score, Random& rnd);
LineQuestion questionSecondDegre(int score, Random& rnd);

} // namespace orlume
