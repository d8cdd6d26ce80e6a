// Jolbek1, Jolbek2 and Jolbek3: decimal unit conversions with a drawn table of units. The
// three share their screens; what differs is data chosen by the program.
#pragma once

#include "framework/programme_bloc.h"
#include "programs/jolbek/generateur.h"
#include "programs/jolbek/variables.h"

namespace jolbek {

class Programme : public ProgrammeBloc<Variables> {
  public:
    explicit Programme(Variante variante) : variante_(variante) {}
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override;

  private:
    Variante variante_;
};

// Lengths, capacities and masses.
class Jolbek1 : public Programme {
  public:
    Jolbek1() : Programme(Variante::Jolbek1) {}
};

// Lengths, masses, capacities and areas.
class Jolbek2 : public Programme {
  public:
    Jolbek2() : Programme(Variante::Jolbek2) {}
};

// All six families, volumes included.
class Jolbek3 : public Programme {
  public:
    Jolbek3() : Programme(Variante::Jolbek3) {}
};

} // namespace jolbek
