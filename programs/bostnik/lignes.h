// Bostnik's home screen.
#pragma once

#include "framework/accueil.h"

class Lignes : public EcranAccueil {
  public:
    Lignes(App& app, VariablesHead& v);
};
