// A program whose screens share the line-calculation variables block.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"
#include "framework/visite_variables.h"

class ProgrammeLignes : public Program {
  public:
    void visitVariables(const VarVisitor& visit) override { visiteVariables(v, visit); }

    LineVariables v;
};
