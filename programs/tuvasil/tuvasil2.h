// Tuvasil2, collecting like terms: the two-attempt layout with the question at (194, 100) drawn
// again while too wide, the coefficient and missing-letter hints up to 5 points, and its own
// score rules (a failure at 6 costs nothing).
#pragma once

#include "framework/ecran_deux_essais.h"

namespace tuvasil {

class Tuvasil2 : public EcranDeuxEssais {
  public:
    Tuvasil2(App& app, AlgebraVariables& v);

    void genereQuestion(int& score) override; // 16

  protected:
    Text choisitAide() const override;
};

} // namespace tuvasil
