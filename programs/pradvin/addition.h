// Additions and subtractions of two-digit numbers; after a miss the second number is added
// (or subtracted) in two steps, its tens then its units.
#pragma once

#include "programs/pradvin/entrainement.h"
#include "programs/pradvin/generateurs.h"

namespace pradvin {

class Addition : public EcranEntrainement {
  public:
    Addition(App& app, Variables& v);

    void nouvelleEtape() override;
    void genereQuestion() override;

    void visitVariables(const VarVisitor& visit) override;

    Int16 resultatIntermediaire;

  protected:
    int valeurEtape() const override;
    double ligneFaux() const override { return 60 * v.etapeCourante + 20; }
    bool flecheApresFaux() const override { return v.etapeCourante < 3; }
    void apresSucces() override;
};

} // namespace pradvin
