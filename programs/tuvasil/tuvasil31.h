// Tuvasil31, removing brackets: the one-attempt layout with the question right-aligned on
// x 240, a lost point at every wrong answer, the sign hint against three stored sign errors,
// and a correction of two lines (without brackets, then reduced).
#pragma once

#include "framework/ecran_un_essai.h"

namespace tuvasil {

class Tuvasil31 : public EcranUnEssai {
  public:
    Tuvasil31(App& app, AlgebraVariables& v);

    void signaleErreur() override;            // 5
    void Form_KeyPress(char32_t c) override;  // 11
    void genereQuestion(int& score) override; // 17

  protected:
    Text choisitAide() const override;
};

} // namespace tuvasil
