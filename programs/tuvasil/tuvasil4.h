// Tuvasil4, products giving squares: Tuvasil1's question line and correction on the
// two-attempt layout, "²" typed after the letter, and the missing-square hint shown with the
// picture of the "²" key, which the next key reaching the editor hides.
#pragma once

#include "framework/ecran_deux_essais.h"

namespace tuvasil {

class Tuvasil4 : public EcranDeuxEssais {
  public:
    Tuvasil4(App& app, AlgebraVariables& v);

    void signaleErreur() override;            // 4
    void Form_KeyPress(char32_t c) override;  // 10
    void saisitReponse() override;            // 14
    void genereQuestion(int& score) override; // 16

    PictureBox& touchecarree;

  protected:
    Text choisitAide() const override;
};

} // namespace tuvasil
