// Level 2, algebre2: one remarkable identity to expand, question and answer on one line
// around x 240; every check counts, and a wrong one costs a point and shows the next of three
// correction steps on the following key. Ends on FIN2 at a score of 9.
#pragma once

#include "framework/ecran_deux_essais.h"
#include "programs/nelbrath/retour_accueil.h"

namespace nelbrath {

class Identites : public RetourAccueil<EcranDeuxEssais> {
  public:
    Identites(App& app, AlgebraVariables& v);

    void signaleErreur() override;            // 4
    void nouvelleQuestion() override;         // 13
    void afficheScore() override;             // 15
    void genereQuestion(int& score) override; // 16
    void verifieReponse() override;           // 17

    // 1 a square, 2 a product of a sum and a difference.
    Int16 typeIdentite;
    void visitVariables(const VarVisitor& visit) override;

  protected:
    Text choisitAide() const override;

  private:
    void etapeCorrection();
    // The identity applied to this question's A and B, in light red on the answer line.
    void imprimeIdentiteAppliquee();
};

} // namespace nelbrath
