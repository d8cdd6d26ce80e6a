// Level 3, algebr31: ( a L ± b ) ( c L ± d ) on the one-attempt layout as it stands.
#pragma once

#include "framework/ecran_un_essai.h"

// Quillot's screens share their names with other programs' screens.
namespace quillot {

class Produits : public EcranUnEssai {
  public:
    Produits(App& app, AlgebraVariables& v);
    void genereQuestion(int& score) override; // 17
};

} // namespace quillot
