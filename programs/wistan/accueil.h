// Wistan's empty start screen: it opens présentation at once.
#pragma once

#include "drawing/app.h"
#include "framework/ecrans_vises.h"

namespace wistan {

class Accueil : public Form, public EcransVises {
  public:
    explicit Accueil(App& app);
    void Form_Activate() override;
    void ecransVises(std::vector<Text>& noms) const override;
};

} // namespace wistan
