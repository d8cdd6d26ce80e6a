// The rules of part 2, revealed in two steps before the exercise opens.
#pragma once

#include <vector>

#include "drawing/app.h"
#include "framework/ecrans_vises.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

class Intro2 : public Form, public EcransVises {
  public:
    Intro2(App& app, VariablesHepsin& v);

    void arret_Click();
    void fleche_Click();
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    void devoileRegles();
    // Closed by its window: home, as the stop arrow goes.
    void closeBox() override { arret_Click(); }
    void ecransVises(std::vector<Text>& noms) const override;
    // The step is one the rules lead on from: 0 (left by the rules of part 1) to 3.
    void verifieInvariants(std::vector<std::string>& fautes) const override;

    std::vector<Label*> texte; // indices 0 to 8
    Image& fleche;
    Image& arret;

  private:
    VariablesHepsin& v;
};

} // namespace hepsin
