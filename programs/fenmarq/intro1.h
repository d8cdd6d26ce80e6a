// Fenmarq's instruction screen: the title and the first instruction, the second one on the
// first key or arrow, the exercise on the next.
#pragma once

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/ecrans_vises.h"
#include "programs/fenmarq/variables.h"

namespace fenmarq {

class Intro1 : public Form, public EcransVises {
  public:
    Intro1(App& app, VariablesFenmarq& v);

    void arret_Click();
    void fleche_Click();
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    void devoileRegles();
    // Closed by its window: the goodbye screen, as the stop arrow goes.
    void closeBox() override { arret_Click(); }

    void ecransVises(std::vector<Text>& noms) const override;
    // The step shown is one of the three the instructions have.
    void verifieInvariants(std::vector<std::string>& fautes) const override;

    Label& titre;
    Label& texte1;
    Label& texte2;
    Image& fleche;
    Image& arret;

  private:
    VariablesFenmarq& v;
};

} // namespace fenmarq
