// Skovane's home screen: one button per level, "Quitter", the keyboard cycle Addition1,
// Addition2, Addition3, Aurevoir, and Esc that ends the program at once.
#pragma once

#include "framework/accueil.h"

namespace skovane {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v);
};

} // namespace skovane
