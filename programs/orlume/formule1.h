// Values of first-degree functions.
#pragma once

#include "programs/orlume/ecran_formule.h"

class Formule1 : public EcranFormule {
  public:
    Formule1(App& app, LineVariables& v);
};
