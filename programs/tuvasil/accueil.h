// Tuvasil's home screen: one button per level captioned with a model of its question,
// "Quitter", and the keyboard cycle Tuvasil1, Tuvasil2, Tuvasil31, Tuvasil4, Aurevoir.
#pragma once

#include "framework/accueil.h"

// Tuvasil's screens share their names with other programs' screens.
namespace tuvasil {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v);
};

} // namespace tuvasil
