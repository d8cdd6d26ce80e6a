// Orlume's home screen: the two exercises and "Quitter".
#pragma once

#include "framework/accueil.h"

class AccueilOrlume : public EcranAccueil {
  public:
    AccueilOrlume(App& app, VariablesHead& v);
};
