// Dwovan's exercise screen, its startup screen.
#pragma once

#include "programs/bostnik/ecran_calcul.h"

class Lignes1 : public EcranCalcul {
  public:
    Lignes1(App& app, LineVariables& v);
    // The stop arrow leaves for the goodbye screen; this screen stays loaded under it.
    void arret_Click() override;

  protected:
    std::array<Text, 4> textesAides() const override;
    void sortieEchap() override;
    void sortieFinNiveau() override;
};
