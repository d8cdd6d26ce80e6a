// Gorwin's game screen "Gorwin": a hidden number marked between two brackets; a proposal
// inside slides the far bracket onto it, one outside costs a point, the magnifier widens the
// bracketed part to the whole line.
#pragma once

#include <array>

#include "framework/ecran_base.h"
#include "programs/gorwin/variables.h"

// Gorwin's screens share their names with other programs' screens.
namespace gorwin {

class Jeu : public EcranBase {
  public:
    Jeu(App& app, VariablesGorwin& v);

    void afficheEssai();
    void Loupe_Click();
    void agranditIntervalle();
    void deplaceBorneDroite();
    void dessineIntervalle();
    void Form_Activate() override;
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    void deplaceBorneGauche();
    void nouvelleQuestion() override;
    void afficheBornes();
    void saisitReponse();
    void afficheScore() override;
    void genereNombre();
    void verifieReponse() override;

    void visitVariables(const VarVisitor& visit) override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    std::vector<std::string> lignesReponseJuste() const override;

    Label& partie;
    std::array<PictureBox*, 10> Picture1;
    Image& Loupe;

    float borneInf = 0, borneSup = 0;
    float nombreCache = 0;
    float debutAxe = 0, finAxe = 0;
    double xBorneInf = 0, xBorneSup = 0, xMarque = 0;
    float yAxe = 0;
    Int16 pasAxe;
    Int16 virguleTapee;
    float valeurProposee = 0;

  protected:
    // The click on flèche after the warning.
    void suiteFaute() override;
    const SortiesEcran& sorties() const override;

  private:
    // x of a value on the drawn line, the mark formula's arithmetic.
    double cible(double valeur) const;
    void placeMarque();
    void attends(double secondes);
    // Wipes the lines below the try from y 160 to `bas`, then opens the try again.
    void reprendEssai(double bas);
    void abandonne();
    void avertit();
    void trouve();
    // Erases a box: filled and outlined in white.
    void efface(double x1, double y1, double x2, double y2);
    void afficheBoiteJetons();

    VariablesGorwin& v;
    // The print variables of the base's view, which this screen does not use.
    Int16 couleur_, posX_, posY_, messageAffiche_;
    Text texteMessage_;
};

} // namespace gorwin
