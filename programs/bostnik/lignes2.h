// Bostnik's level-1 screen.
#pragma once

#include "programs/bostnik/ecran_calcul.h"

class Lignes2 : public EcranCalcul {
  public:
    Lignes2(App& app, LineVariables& v);
    void arret_Click() override;

  protected:
    void sortieEchap() override;
    void sortieFinNiveau() override;
};
