// Skovane: adding signed numbers, with a car on the number line, at three levels.
#pragma once

#include "framework/programme_bloc.h"

namespace skovane {

class Skovane : public ProgrammeBloc<AlgebraVariables> {
  public:
    Text startup() const override { return U"Addition"; }
    void registerScreens(App& app) override;
};

} // namespace skovane
