// The home of the conversion programs: one button per menu of units, and "Quitter".
#pragma once

#include "framework/accueil.h"
#include "programs/jolbek/generateur.h"
#include "programs/jolbek/variables.h"

namespace jolbek {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, Variables& v, Variante variante);

    // Once, at the start: a fresh exercise screen and score.
    void Form_Load() override;

  private:
    Variables& v;
};

} // namespace jolbek
