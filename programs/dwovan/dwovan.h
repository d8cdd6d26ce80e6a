// Dwovan: priorities of operations on natural numbers, line by line.
#pragma once

#include "framework/programme_bloc.h"

namespace dwovan {

class Dwovan : public ProgrammeLignes {
  public:
    Text startup() const override { return U"lignes1"; }
    void registerScreens(App& app) override;
};

} // namespace dwovan
