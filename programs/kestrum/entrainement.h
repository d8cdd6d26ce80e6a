// Level 2, "Entrainement": twenty questions on the ticked tables, the score after each answer,
// and a bilan from the grid of wrong answers.
#pragma once

#include <array>

#include "programs/kestrum/multiplication.h"

namespace kestrum {

class Entrainement : public EcranMultiplication {
  public:
    explicit Entrainement(App& app);

    void Form_Load() override;
    void initialiseEcran();
    void Table_Click(int index);
    void Demarrer_Click() override;
    void nouvelleQuestion();
    void verifieReponse() override;
    void signaleErreur();
    void etablitBilan();

    void visitVariables(const VarVisitor& visit) override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    void ecransVises(std::vector<Text>& noms) const override;

    float succes = 0;
    std::array<float, 10> tablesChoisies{};
    Grille grilleErreurs{};
    Int16 mintable, mincalcul, c;

    Shape& Shape3;
    Label& Titre;
    Shape& Shape5;
    Label& Label2;
    Shape& Shape4;
    Label& Label1;
    std::array<CheckBox*, 10> Table{}; // 2 to 9
    Shape& Shape2;
    Label& score;
    Shape& Shape6;
    Label& Texte_bilan;
    PictureBox* Picture1 = nullptr;
    Label* Label4 = nullptr;

  protected:
    void suiteEchec() override;
    void suiteReussite() override;

  private:
    void montreScore();
    void montreBilan(bool derniereJuste);
};

} // namespace kestrum
