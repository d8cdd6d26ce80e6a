// Fenmarq's exercise screen: a number in French words, typed in figures grouped by three, in
// three attempts; the level is the count of digits, from 4 up to 11.
#pragma once

#include "framework/ecran_base.h"
#include "programs/fenmarq/variables.h"

namespace fenmarq {

class Ecrire : public EcranBase {
  public:
    Ecrire(App& app, VariablesFenmarq& v);

    // Procedures, in their order (imprimeEnCouleur, arret_Click, fleche_Click and
    // Form_KeyDown are the base's).
    void afficheNombre();
    void afficheReponse();
    void afficheCorrection();
    void effaceReponse() override;
    void felicite() override;
    void Form_Activate() override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    void afficheMessage(const Text& message) override;
    void nouvelleQuestion() override;
    void saisitReponse();
    void afficheScore() override;
    void genereNombre(int taille);
    void verifieReponse() override;
    // Closed by its window: the attempt as its ways out leave it, for the instructions' step.
    void closeBox() override;

    // The points within the points possible, the level and the attempt in their ranges.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The number in figures, typed over whatever was typed; none once the attempts are spent.
    std::vector<std::string> lignesReponseJuste() const override;

    Label& titre;

  protected:
    const SortiesEcran& sorties() const override;
    void reecritReponse() override;

  private:
    VariablesFenmarq& v;
};

} // namespace fenmarq
