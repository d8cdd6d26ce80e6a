// An exercise screen on the standard variables block: its title, and the drawings and the
// score on VariablesHead.
#pragma once

#include "framework/ecran_base.h"
#include "framework/variables.h"

class EcranStandard : public EcranBase {
  public:
    EcranStandard(App& app, Text name, VariablesHead& v);

    // Closed by its box: the way back its Esc exit takes, the shared variables as that exit
    // leaves them and the same screens unloaded and shown; the layer then unloads it.
    void closeBox() override;

    Label& titre;

  protected:
    Text prefixeLigne() const override { return v.lettre + U" = "; }
    // The template's score box starts the steps again.
    void apresScore() override { v.etapeCourante = 1; }
    // What every exit leaves of the screen's own state: the score box comes before each.
    virtual void etatDeSortie() { apresScore(); }
    // The way back the close box takes: the Esc exit, or the stop arrow's on a screen that
    // Esc does not leave.
    virtual void sortieFermeture() { sortieEchap(); }

    VariablesHead& v;
};
