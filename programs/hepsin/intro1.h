// The rules of part 1: two labels and the arrows to the exercise or back home.
#pragma once

#include "drawing/app.h"
#include "framework/ecrans_vises.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

class Intro1 : public Form, public EcransVises {
  public:
    Intro1(App& app, VariablesHepsin& v);

    void arret_Click();
    void fleche_Click();
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    // Closed by its window: home, as the stop arrow goes.
    void closeBox() override { arret_Click(); }
    void ecransVises(std::vector<Text>& noms) const override;

    Label& texte2;
    Label& texte3;
    Image& fleche;
    Image& arret;

  private:
    VariablesHepsin& v;
};

} // namespace hepsin
