// Nelbrath: products of binomials, the remarkable identities and the general case, on the
// algebra layouts.
#pragma once

#include "framework/programme_bloc.h"

namespace nelbrath {

class Nelbrath : public ProgrammeBloc<AlgebraVariables> {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace nelbrath
