// Zintor's home screen: the three exercises, "Quitter", and a keyboard cycle whose fourth
// step ends the program.
#pragma once

#include "framework/accueil.h"

// Zintor's screens share their names with other programs' screens.
namespace zintor {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v);
};

} // namespace zintor
