// The word game: a glutton moved by typed signed steps on the number line from -10 to 10 eats
// the letters of a word in order.
#pragma once

#include <array>
#include <vector>

#include "framework/ecran_base.h"
#include "framework/variables.h"
#include "programs/mobrek/generateurs.h"

namespace mobrek {

class Gobelu : public EcranBase {
  public:
    Gobelu(App& app, AlgebraVariables& v);

    void Form_Load() override;
    void Form_Activate() override;
    void nouveauMot();
    // The word numero laid out on the board, then the first step asked for.
    void placeMot(int numero, const Plateau& p);
    void demandeDeplacement();
    void dessineDeplacement();
    void effectueDeplacement();
    void signaleErreur();
    void felicite() override;
    void afficheScore() override;
    void Oeil_MouseDown();
    void Oeil_MouseUp();
    void effaceReponse() override;
    void fleche_Click() override;
    void Form_KeyPress(char32_t c) override;
    void saisitReponse();
    void afficheMessage(const Text& message) override;

    void visitVariables(const VarVisitor& visit) override;
    // The points from -5 (a step off the board at 0, until the score box) to what a word
    // started below 100 can bring.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The step to a cell holding the next letter.
    std::vector<std::string> lignesReponseJuste() const override;

    // The cell k, for the value k - 10.
    Label& etiquette(int k) const { return *cases_[k]; }
    // The word being played.
    const Text& mot() const { return mots[motCourant]; }

    Label& titre;
    PictureBox& Gob4;
    PictureBox& Gob3;
    PictureBox& Gob2;
    PictureBox& Gob1;
    PictureBox& Oeil;
    Label& aide;
    Shape& Shape2;
    Shape& Shape1;

    std::vector<Text> mots, indices; // from 1
    std::array<int, 5> derniers{};
    Int16 motCourant;
    std::vector<Text> lettres; // from 1
    Text motForme;
    Int16 nbTrouvees, caseGlouton, xGlouton, xMot;
    Text contenuCase;
    Int16 oeilUtilise;

  protected:
    const SortiesEcran& sorties() const override;
    void nouvelleQuestion() override { nouveauMot(); }
    void suiteFaute() override { demandeDeplacement(); }

  private:
    void efface(double gauche, double haut, double droite, double bas);
    void effaceBandeFleches();
    // The poses at (xGlouton - 15, 100).
    void montre(PictureBox& pose);
    // The step's value.
    int deplacement() const;
    // "Déplacement = " and the step (or "?") in blue Times New Roman 24.
    void afficheInvite(const Text& apres);
    void imprimeMotForme();
    // The next letter of the word (empty once complete).
    Text lettreSuivante() const;
    // Green strokes of an arrow at i points from the glutton, pointing by d.
    void chevron(int i, int d);

    std::array<Label*, kNombreCases> cases_{};
    AlgebraVariables& v;
};

} // namespace mobrek
