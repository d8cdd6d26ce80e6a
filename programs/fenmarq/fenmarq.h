// Fenmarq: large numbers written in French words, typed in figures grouped by three.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/fenmarq/variables.h"

namespace fenmarq {

class Fenmarq : public ProgrammeBloc<VariablesFenmarq> {
  public:
    Text startup() const override { return U"INTRO1"; }
    void registerScreens(App& app) override;
};

} // namespace fenmarq
