// Level 3, algebre3: two parts joined by a sign, expanded and reduced on the lines under the
// question, brackets allowed; two attempts a line, then the correction. Starts at a score of
// 1 and ends on FIN3 at 10.
#pragma once

#include "framework/ecran_deux_essais.h"
#include "programs/nelbrath/retour_accueil.h"

namespace nelbrath {

class CasGeneral : public RetourAccueil<EcranDeuxEssais> {
  public:
    CasGeneral(App& app, AlgebraVariables& v);

    void saisitReponse() override;            // 14
    void genereQuestion(int& score) override; // 16

    // 1 when a part is a square or a product of a sum and a difference.
    Int16 contientIdentite;
    // " +" or " -" between the two parts.
    Text signeEntreParties;
    void visitVariables(const VarVisitor& visit) override;

  protected:
    Text choisitAide() const override;
};

} // namespace nelbrath
