// Bostnik's level-3 screen.
#pragma once

#include "programs/bostnik/ecran_calcul.h"

class Lignes4 : public EcranCalcul {
  public:
    Lignes4(App& app, LineVariables& v);
    void arret_Click() override;

  protected:
    void sortieEchap() override;
    void sortieFinNiveau() override;
};
