// Dwovan: priorities of operations on natural numbers, line by line.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"

class Dwovan : public Program {
  public:
    Text startup() const override { return U"lignes1"; }
    void registerScreens(App& app) override;
    void visitVariables(const VarVisitor& visit) override;

    LineVariables v;
};
