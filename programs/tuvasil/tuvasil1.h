// Tuvasil1, products without the sign: the two-attempt layout with the question right-aligned
// on x 204 and the answer on the same line, the generator's hint for a first failure, the
// bubbles of the sign rule and of a digit after the letter, and a correction that writes the
// products out with a small "x".
#pragma once

#include "framework/ecran_deux_essais.h"

namespace tuvasil {

class Tuvasil1 : public EcranDeuxEssais {
  public:
    Tuvasil1(App& app, AlgebraVariables& v);

    void genereQuestion(int& score) override; // 16

  protected:
    Text choisitAide() const override;
    Text messageEtape() const override;
};

} // namespace tuvasil
