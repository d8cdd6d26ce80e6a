// Orlume's home screen: the two exercises and "Quitter".
#pragma once

#include "framework/accueil.h"

class AccueilOrlume : public EcranAccueil {
  public:
    AccueilOrlume(App& app, VariablesHead& v);
    Button& Commande1;
    Button& Commande2;
    Button& Commande3;
};
