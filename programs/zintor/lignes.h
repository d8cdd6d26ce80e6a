// Zintor's line calculation with squares.
#pragma once

#include "framework/ecran_calcul.h"

// Zintor's screens share their names with other programs' screens.
namespace zintor {

class Lignes : public EcranCalcul {
  public:
    Lignes(App& app, LineVariables& v);
    PictureBox& Picture1;
};

} // namespace zintor
