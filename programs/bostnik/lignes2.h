// Bostnik's level-1 screen.
#pragma once

#include "framework/ecran_calcul.h"

namespace bostnik {

class Lignes2 : public EcranCalcul {
  public:
    Lignes2(App& app, LineVariables& v);
};

} // namespace bostnik
