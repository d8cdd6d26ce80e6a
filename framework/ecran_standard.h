// An exercise screen on the standard variables block: its title, and the drawings and the
// score on VariablesHead.
#pragma once

#include "framework/ecran_base.h"
#include "framework/variables.h"

class EcranStandard : public EcranBase {
  public:
    EcranStandard(App& app, Text name, VariablesHead& v);

    Label& titre;

  protected:
    Text prefixeLigne() const override { return v.lettre + U" = "; }
    // The template's score box starts the steps again.
    void apresScore() override { v.etapeCourante = 1; }

    VariablesHead& v;
};
