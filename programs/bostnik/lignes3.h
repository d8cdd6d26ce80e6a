// Bostnik's level-2 screen.
#pragma once

#include "framework/ecran_calcul.h"

namespace bostnik {

class Lignes3 : public EcranCalcul {
  public:
    Lignes3(App& app, LineVariables& v);
};

} // namespace bostnik
