// The rules of the game, the target with the points of each ring, and the choice of the
// operation families; its arrow opens the game once a family is chosen.
#pragma once

#include <array>

#include "drawing/app.h"
#include "framework/ecrans_vises.h"
#include "programs/wistan/variables.h"

namespace wistan {

class Presentation : public Form, public EcransVises {
  public:
    Presentation(App& app, VariablesWistan& v);

    void Form_Activate() override;
    void initialisePresentation();
    void Table_Click(int i);
    void fleche_Click();
    void arret_Click();
    // Closed by its window: the goodbye screen, as the stop arrow goes.
    void closeBox() override { arret_Click(); }

    // The check boxes in step with operationsChoisies.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    void ecransVises(std::vector<Text>& noms) const override;

    std::array<CheckBox*, 4> Table{}; // 1 to 3
    Label& reponse_exacte;
    Image& fleche;
    Image& arret;

  private:
    VariablesWistan& v;
};

} // namespace wistan
