// Level 1, algebr31: ( a L ± b ) ( c L ± d ) on the one-attempt layout, ending on FIN1.
#pragma once

#include "framework/ecran_un_essai.h"
#include "programs/nelbrath/retour_accueil.h"

namespace nelbrath {

// The rules every Nelbrath exercise screen shares: home unloaded at Load, both exits unload
// the screen itself, the bubble centred on x 240.
void reglesNelbrath(ReglesAlgebre& r, const Text& ecran);

class Produits : public RetourAccueil<EcranUnEssai> {
  public:
    Produits(App& app, AlgebraVariables& v);
    void felicite() override;                 // 7
    void genereQuestion(int& score) override; // 17
};

} // namespace nelbrath
