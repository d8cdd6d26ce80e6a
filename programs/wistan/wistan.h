// Wistan: orders of magnitude, estimated within thirty seconds and scored on a target.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/wistan/variables.h"

namespace wistan {

class ProgrammeWistan : public ProgrammeBloc<VariablesWistan> {
  public:
    Text startup() const override { return U"Accueil"; }
    void registerScreens(App& app) override;
};

} // namespace wistan
