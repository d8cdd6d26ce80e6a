// Tuvasil: reducing (products without the sign, like terms, brackets, squares), on the
// algebra layouts.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"
#include "framework/visite_variables.h"

namespace tuvasil {

class Tuvasil : public Program {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
    void visitVariables(const VarVisitor& visit) override { visiteVariables(v, visit); }

    AlgebraVariables v;
};

} // namespace tuvasil
