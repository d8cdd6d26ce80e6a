// Part 2: estimating the red angle without the protractor, scored by the distance to its
// measure; more than 19 points end the part.
#pragma once

#include "programs/hepsin/ecran_partie.h"

namespace hepsin {

class Partie2 : public EcranPartie {
  public:
    Partie2(App& app, VariablesHepsin& v);

    void Form_Activate() override;
    void nouvelleQuestion() override;
    void saisitReponse() override;
    void genereAngle();
    void noteEstimation();
    // The score at most 24; a verdict that leaves it below 0 is one on an estimate above 180.
    void verifieInvariants(std::vector<std::string>& fautes) const override;

  protected:
    double xScore() const override { return v.nbPoints > 9 ? 82 : 87; }
    void echapQuestion() override { noteEstimation(); }
    void entreeApresVerdict() override { nouvelleQuestion(); }
    void valideReponse() override { noteEstimation(); }
};

} // namespace hepsin
