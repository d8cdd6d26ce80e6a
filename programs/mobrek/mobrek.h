// Mobrek: a word game on the number line from -10 to 10, played to one hundred points.
#pragma once

#include "framework/programme_bloc.h"

namespace mobrek {

class Mobrek : public ProgrammeBloc<AlgebraVariables> {
  public:
    Text startup() const override { return U"intro_Gobelu"; }
    void registerScreens(App& app) override;
};

} // namespace mobrek
