// Zintor's line calculation with squares.
#pragma once

#include "framework/ecran_calcul.h"

class Lignes : public EcranCalcul {
  public:
    Lignes(App& app, LineVariables& v);
    PictureBox& Picture1;
};
