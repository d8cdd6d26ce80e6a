// A two-digit number times a digit; after a miss the product is worked out in a column: the
// tens times the factor, the units times the factor, then their sum under a bar.
#pragma once

#include <array>

#include "programs/pradvin/entrainement.h"
#include "programs/pradvin/generateurs.h"

namespace pradvin {

class Multiplication : public EcranEntrainement {
  public:
    Multiplication(App& app, Variables& v);

    void nouvelleEtape() override;
    void genereQuestion() override;

    void visitVariables(const VarVisitor& visit) override;

    std::array<Int16, 5> valeursEtapes;

  protected:
    int valeurEtape() const override;
    double ligneFaux() const override;
    bool flecheApresFaux() const override { return v.etapeCourante < 4; }
    void apresSucces() override;

  private:
    // Where a value typed under the tens product must start to end under it.
    long long sousDizaines(int valeur) const;
};

} // namespace pradvin
