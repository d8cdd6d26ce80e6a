// Pradvin's home screen: the three training screens in a frame, the record run and the way
// out, by their buttons or by the keyboard cycle.
#pragma once

#include "framework/accueil.h"
#include "programs/pradvin/variables.h"

namespace pradvin {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, Variables& v);
    void Form_Load() override;
    // The training time-outs that fell due while another screen was in front run now.
    void Form_Activate() override;

    Shape& Forme1;
    Label& Etiquette1;
    LineControl& Ligne1;

  private:
    Variables& v;
};

} // namespace pradvin
