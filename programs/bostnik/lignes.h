// Bostnik's home screen.
#pragma once

#include "framework/accueil.h"

class Lignes : public EcranAccueil {
  public:
    Lignes(App& app, VariablesHead& v);
    Button& Commande1;
    Button& Commande2;
    Button& Commande3;
    Button& Commande5;
};
