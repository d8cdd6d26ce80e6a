// Quillot's home screen: one button per level captioned with a model question, "Quitter",
// and the keyboard cycle algebr11, algebr21, algebr31, Aurevoir.
#pragma once

#include "framework/accueil.h"

// Quillot's screens share their names with other programs' screens.
namespace quillot {

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v);
};

} // namespace quillot
