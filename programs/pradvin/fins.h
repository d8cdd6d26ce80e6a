// Pradvin's end screens: FIN closes a training level, FIN2 shows the results of a record run.
#pragma once

#include "framework/fin_niveau.h"
#include "programs/pradvin/variables.h"

namespace pradvin {

// FIN: the keys of the end-of-level screen; loading it resets the score and closes addition.
class Fin : public EcranFin {
  public:
    Fin(App& app, Variables& v);
    void Form_Load() override;
};

// FIN2: the final time and the table of the run, drawn anew each time it is shown.
class Fin2 : public EcranFin {
  public:
    Fin2(App& app, Variables& v);
    void Form_Activate() override;

  private:
    // Texts centred on x 185, 295 and 405 at y: asked, right, rate.
    void ligneTableau(double y, int effectuees, int reussies);
    Variables& v;
};

} // namespace pradvin
