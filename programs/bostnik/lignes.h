// Bostnik's home screen.
#pragma once

#include "framework/accueil.h"

namespace bostnik {

class Lignes : public EcranAccueil {
  public:
    Lignes(App& app, VariablesHead& v);
};

} // namespace bostnik
