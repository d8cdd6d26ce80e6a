// Pradvin: timed mental arithmetic with guided corrections, and a record run.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/pradvin/variables.h"

namespace pradvin {

class Pradvin : public ProgrammeBloc<Variables> {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace pradvin
