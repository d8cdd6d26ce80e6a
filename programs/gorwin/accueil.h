// Gorwin's home screen: the rules in a few labels, an example of the number line, the
// button that opens the game, and every key to the goodbye screen.
#pragma once

#include "drawing/form.h"
#include "framework/ecrans_vises.h"
#include "programs/gorwin/variables.h"

// Gorwin's screens share their names with other programs' screens.
namespace gorwin {

class Accueil : public Form, public EcransVises {
  public:
    Accueil(App& app, VariablesGorwin& v);

    void arret_Click();
    // Closed by its window: the goodbye screen, as the stop arrow goes.
    void closeBox() override { arret_Click(); }
    void Commande2_Click();
    void dessineExemple();
    void Form_Activate() override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;

    void ecransVises(std::vector<Text>& noms) const override;

    Label& titre;
    Image& Image2;
    Button& Commande2;
    Image& arret;

  private:
    VariablesGorwin& v;
};

} // namespace gorwin
