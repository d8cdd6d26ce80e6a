// A program whose screens share one block of program variables, dumped field by field.
#pragma once

#include "drawing/app.h"
#include "framework/variables.h"
#include "framework/visite_variables.h"

template <class Bloc> class ProgrammeBloc : public Program {
  public:
    void visitVariables(const VarVisitor& visit) override { visiteVariables(v, visit); }

    Bloc v;
};

// The line-calculation programs.
using ProgrammeLignes = ProgrammeBloc<LineVariables>;
