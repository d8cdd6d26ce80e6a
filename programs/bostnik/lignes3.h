// Bostnik's level-2 screen.
#pragma once

#include "programs/bostnik/ecran_calcul.h"

class Lignes3 : public EcranCalcul {
  public:
    Lignes3(App& app, LineVariables& v);
    void arret_Click() override;

  protected:
    void sortieEchap() override;
    void sortieFinNiveau() override;
};
