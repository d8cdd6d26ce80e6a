// The home screen: the title, the decorative protractor, one button per part and "Quitter";
// the keyboard cycles through the two parts' rules.
#pragma once

#include "framework/accueil.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHepsin& v);

    void Form_Activate() override;
    void Form_Load() override;
    void dessineDecor();

  private:
    VariablesHepsin& v;
};

} // namespace hepsin
