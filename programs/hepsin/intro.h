// The startup screen: fills the tables, opens the home screen and closes.
#pragma once

#include "drawing/app.h"
#include "framework/ecrans_vises.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

class Intro : public Form, public EcransVises {
  public:
    Intro(App& app, VariablesHepsin& v);

    void Form_Activate() override;
    void Form_Load() override;
    void ecransVises(std::vector<Text>& noms) const override;

  private:
    VariablesHepsin& v;
};

} // namespace hepsin
