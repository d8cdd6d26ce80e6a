// Exact divisions by one digit; after a miss the division is written out in the French
// layout and worked through digit by digit, each quotient digit and each remainder asked in
// turn.
#pragma once

#include <array>

#include "programs/pradvin/entrainement.h"
#include "programs/pradvin/generateurs.h"

namespace pradvin {

class Division : public EcranEntrainement {
  public:
    Division(App& app, Variables& v);

    void Form_Activate() override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    void nouvelleEtape() override;
    void genereQuestion() override;

    void visitVariables(const VarVisitor& visit) override;
    std::vector<std::string> lignesReponseJuste() const override;

    Int16 modeCorrection;
    Int16 attenteReste;
    Int16 diviseur;
    Int16 longueurQuotient;
    Int16 longueurDividende;
    std::array<Text, 6> quotient; // digits from index 1
    std::array<Text, 6> dividende;
    std::array<Text, 6> restes;

  protected:
    void ecritLigne(const Text& ligne) override { imprimeEnCouleur(ligne); }
    int valeurEtape() const override { return v.valeurAttendue; }
    double ligneFaux() const override { return 120; }
    bool flecheApresFaux() const override { return true; }
    void avanceEtape() override {}
    void apresFaux() override { modeCorrection = 1; }
    bool questionPrincipale() const override { return true; }
    void apresSucces() override { afficheScore(); }
    bool enCorrection() const override { return modeCorrection == 1; }
    // The score box leaves the correction's digit alone.
    void apresScore() override {}

  private:
    void nouvelleQuestionDivision();
    // One key of the long division.
    void corrige();
    // Where the remainder of step e stands.
    double xReste(int e) const { return 120 - 24 * (longueurQuotient - e + 1); }
    double yReste(int e) const { return 120 + 40 * e; }
    // "?" painted over in white, then the digit in blue if the key was it, else in red.
    void montreChiffre(double x, double y, const Text& chiffre);
};

} // namespace pradvin
