// Hepsin: reading a protractor laid on a drawn angle, then estimating angles without it.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

class Hepsin : public ProgrammeBloc<VariablesHepsin> {
  public:
    Text startup() const override { return U"intro"; }
    void registerScreens(App& app) override;
};

} // namespace hepsin
