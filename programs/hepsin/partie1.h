// Part 1: reading the measure of the red angle on the protractor laid on it; a wrong answer
// resets the score and offers the correction sweep; ten points end the part.
#pragma once

#include "programs/hepsin/ecran_partie.h"

namespace hepsin {

inline constexpr char32_t kFaux[] = U"  FAUX  ";
inline constexpr char32_t kInferieur180[] = U" Cet angle est inférieur à 180°";

class Partie1 : public EcranPartie {
  public:
    Partie1(App& app, VariablesHepsin& v);

    void montreCorrection();
    void felicite() override;
    void Form_Activate() override;
    void Form_Load() override;
    void nouvelleQuestion() override;
    void genereAngle();
    void verifieReponse() override;
    void visitVariables(const VarVisitor& visit) override;

    // 1 once a measure of the free kind has been drawn; never reset.
    Int16 anglesLibres;

  protected:
    void suiteFaute() override;
    double xScore() const override { return v.nbPoints == 10 ? 82 : 87; }
    void echapQuestion() override { montreCorrection(); }
    void entreeApresVerdict() override;
    void valideReponse() override { verifieReponse(); }

  private:
    bool fauxAffiche() const { return message.caption() == kFaux; }
};

} // namespace hepsin
