// Values of first-degree functions.
#pragma once

#include "programs/orlume/ecran_formule.h"

namespace orlume {

class Formule1 : public EcranFormule {
  public:
    Formule1(App& app, LineVariables& v);
};

} // namespace orlume
