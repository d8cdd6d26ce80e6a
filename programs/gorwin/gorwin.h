// Gorwin: finding a hidden decimal between two brackets that close in on it.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/gorwin/variables.h"

namespace gorwin {

class Gorwin : public ProgrammeBloc<VariablesGorwin> {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace gorwin
