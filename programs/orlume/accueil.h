// Orlume's home screen: the two exercises and "Quitter".
#pragma once

#include "framework/accueil.h"

namespace orlume {

class AccueilOrlume : public EcranAccueil {
  public:
    AccueilOrlume(App& app, VariablesHead& v);
};

} // namespace orlume
