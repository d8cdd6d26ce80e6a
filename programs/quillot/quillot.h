// Quillot: expanding k(ax+b), kx(ax+b) and (ax+b)(cx+d), on the algebra layouts.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"
#include "framework/visite_variables.h"

namespace quillot {

class Quillot : public Program {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
    void visitVariables(const VarVisitor& visit) override { visiteVariables(v, visit); }

    AlgebraVariables v;
};

} // namespace quillot
