// The conversion exercise "Jolbek6": one conversion at a time, answered as a decimal number,
// with help steps drawn in a table of units (the table, the digits, the comma moving to the
// target unit, the solution). What the three programs vary is a rules value.
#pragma once

#include <vector>

#include "framework/ecran_base.h"
#include "framework/editeur_nombre.h"
#include "programs/jolbek/generateur.h"
#include "programs/jolbek/variables.h"

namespace jolbek {

struct ReglesConversion : SortiesEcran {
    Variante variante = Variante::Jolbek3;
    // Top of the answer box, of the retry's first box, and of its second box.
    double hautReponse = 182, hautReprise = 210, hautRepriseMessage = 320;
    Text messageVirgule = U"Tu te trompes, observe la virgule";
    // Zeros also between N's units digit and a comma that stands left of it («0,35»).
    bool zerosAvantChiffres = false;
    // A digit or comma cell is cleared within y 110 to 150 instead of from the row down to 180.
    bool casesEtroites = false;
    // At score 0 a point needs the question to have started with the digits shown; "Bravo"
    // is drawn even after a wrong answer.
    bool pointAuDepartAide = false;
};

ReglesConversion reglesConversion(Variante variante);

class Exercice : public EcranBase {
  public:
    Exercice(App& app, Variables& v, ReglesConversion regles);

    void Form_Load() override;
    void Form_Activate() override;
    void nouvelleQuestion() override;
    void afficheReponse();
    void afficheUnite();
    void saisitReponse();
    void verifieReponse() override;
    void etapeSuivante();
    void felicite() override;
    void afficheScore() override;
    void afficheMessage(const Text& message) override;
    void Form_KeyPress(char32_t c) override;
    void Form_KeyDown(int keyCode) override;

    // The table of units.
    void dessineTableau();
    void placeDansTableau();
    void deplaceVirgule();

    void verifieInvariants(std::vector<std::string>& fautes) const override;
    std::vector<std::string> lignesReponseJuste() const override;
    void visitVariables(const VarVisitor& visit) override;

    const ReglesConversion& regles() const { return regles_; }

    Int16 xTableau;
    Int16 cube; // 1: the given unit is a volume; 2: the target unit is

  protected:
    const SortiesEcran& sorties() const override { return regles_; }
    void suiteFaute() override { etapeSuivante(); }
    bool gagnePoint() const override;

  private:
    // The answer redrawn in its box, " ?" and the unit: the pupil is asked again.
    void demandeReponse();
    // The solution in palette 12 in a cleared answer box, with its unit.
    void afficheSolution();
    // Esc while the question is open: the help left, the comma moved, the solution.
    void abandonne();
    // Right arrow after a verdict: the same question again, nothing else changed.
    void reprend();
    // A superscript "3" at the print position.
    void exposantCube();
    void symboleCentre(const Text& symbole, double centre, double haut, bool cube);

    Variables& v;
    ReglesConversion regles_;
    ReglesNombre editeur_;
    // The print variables the block does not hold.
    Int16 couleur_, messageAffiche_;
    Text texteMessage_;
};

} // namespace jolbek
