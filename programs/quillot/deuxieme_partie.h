// The second parts of levels 1 and 2, algebr12 (expand and reduce) and algebr22 (with
// squares): the two-attempt layout, started at 5 points, FIN1 or FIN2 at 10.
#pragma once

#include "framework/ecran_deux_essais.h"

// Quillot's screens share their names with other programs' screens.
namespace quillot {

class DeuxiemePartie : public EcranDeuxEssais {
  public:
    // carres: algebr22, else algebr12.
    DeuxiemePartie(App& app, AlgebraVariables& v, bool carres);

    void genereQuestion(int& score) override; // 16

  protected:
    Text choisitAide() const override;

  private:
    bool carres_;
};

} // namespace quillot
