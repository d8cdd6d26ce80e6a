// The first parts of levels 1 and 2, algebr11 (k ( a L ± b )) and algebr21 (k L ( a L ± b )):
// the one-attempt layout with a single answer line and no step line, a check that wants
// exactly two terms, a point lost on a wrong answer, and a hand-over to the second part at 5.
#pragma once

#include "framework/ecran_un_essai.h"

// Quillot's screens share their names with other programs' screens.
namespace quillot {

class PremierePartie : public EcranUnEssai {
  public:
    // monome: algebr21, else algebr11.
    PremierePartie(App& app, AlgebraVariables& v, bool monome);

    void signaleErreur() override;            // 5
    void effaceReponse() override;            // 6
    void nouvelleQuestion() override;         // 14
    void genereQuestion(int& score) override; // 17
    void verifieReponse() override;           // 18

    // algebr21 only: the picture of the "²" key, shown by the forgotten-square hint.
    PictureBox* touchecarree = nullptr;

    void ecransVises(std::vector<Text>& noms) const override;

  protected:
    Text choisitAide() const override;

  private:
    bool monome_;
    Text relais_; // the second part, shown at 5 points
};

} // namespace quillot
