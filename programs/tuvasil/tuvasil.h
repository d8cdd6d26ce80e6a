// Tuvasil: reducing (products without the sign, like terms, brackets, squares), on the
// algebra layouts.
#pragma once

#include "framework/programme_bloc.h"

namespace tuvasil {

class Tuvasil : public ProgrammeBloc<AlgebraVariables> {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace tuvasil
