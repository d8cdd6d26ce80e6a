// Quillot: expanding k(ax+b), kx(ax+b) and (ax+b)(cx+d), on the algebra layouts.
#pragma once

#include "framework/programme_bloc.h"

namespace quillot {

class Quillot : public ProgrammeBloc<AlgebraVariables> {
  public:
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;
};

} // namespace quillot
