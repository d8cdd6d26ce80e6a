// Nelbrath: products of binomials, the remarkable identities and the general case, on the
// algebra layouts.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"
#include "framework/visite_variables.h"

namespace nelbrath {

class Nelbrath : public Program {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
    void visitVariables(const VarVisitor& visit) override { visiteVariables(v, visit); }

    AlgebraVariables v;
};

} // namespace nelbrath
