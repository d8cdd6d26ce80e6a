// Bostnik's level-3 screen.
#pragma once

#include "framework/ecran_calcul.h"

namespace bostnik {

class Lignes4 : public EcranCalcul {
  public:
    Lignes4(App& app, LineVariables& v);
};

} // namespace bostnik
