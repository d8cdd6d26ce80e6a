// Nelbrath's home screen: one button per level, "Quitter", and the keyboard cycle algebr31,
// algebre2, algebre3, Aurevoir.
#pragma once

#include <string>
#include <vector>

#include "framework/accueil.h"

// Nelbrath's screens share their names with other programs' screens.
namespace nelbrath {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v);
    // Random play: every way here leaves the keyboard cycle on one of its four positions.
    void verifieInvariants(std::vector<std::string>& fautes) const override;

  private:
    const VariablesHead& v_;
};

} // namespace nelbrath
