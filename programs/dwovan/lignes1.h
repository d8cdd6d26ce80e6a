// Dwovan's exercise screen, its startup screen.
#pragma once

#include "framework/ecran_calcul.h"

namespace dwovan {

class Lignes1 : public EcranCalcul {
  public:
    Lignes1(App& app, LineVariables& v);
};

} // namespace dwovan
