// Zintor: squares, from their introduction to line calculation.
#pragma once

#include "framework/programme_bloc.h"

namespace zintor {

class Zintor : public ProgrammeLignes {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace zintor
