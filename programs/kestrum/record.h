// Level 3, "Tentative de record": twenty right answers in a row on all the tables against the
// chronometer; one wrong answer ends the attempt.
#pragma once

#include "programs/kestrum/multiplication.h"

namespace kestrum {

class Record : public EcranMultiplication {
  public:
    explicit Record(App& app);

    void Form_Load() override;
    void Demarrer_Click() override;
    void nouvelleQuestion();
    void Timer1_Timer();
    void verifieReponse() override;
    void signaleErreur();

    void visitVariables(const VarVisitor& visit) override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;

    float chrono = 0;

    Shape& Shape4;
    Label& Titre;
    Label& Consignes;
    Shape& Shape2;
    Label& etiquette_numero;
    Label& numero_; // "numéro"
    Shape& Shape3;
    Label& Label1;
    Label& chronometre;
    Timer& Timer1;

  protected:
    void suiteEchec() override;
    void suiteReussite() override {}
};

} // namespace kestrum
