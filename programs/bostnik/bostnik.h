// Bostnik: calculating expressions with signed numbers line by line, three levels.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"

class Bostnik : public Program {
  public:
    Text startup() const override { return U"lignes"; }
    void registerScreens(App& app) override;
    void visitVariables(const VarVisitor& visit) override;

    LineVariables v;
};
