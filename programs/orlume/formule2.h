// Values of second-degree functions: the editor takes "²".
#pragma once

#include "programs/orlume/ecran_formule.h"

namespace orlume {

class Formule2 : public EcranFormule {
  public:
    Formule2(App& app, LineVariables& v);
    PictureBox& Picture1;
};

} // namespace orlume
