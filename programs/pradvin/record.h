// The record run: twenty right answers, five of each operation, as fast as possible. A
// chronometer counts the seconds while a question is open; each question has 32 seconds; a
// miss costs only time, and the next key shows the right value in red.
#pragma once

#include "programs/pradvin/ecran_pradvin.h"
#include "programs/pradvin/generateurs.h"

namespace pradvin {

class Record : public EcranPradvin {
  public:
    Record(App& app, Variables& v);

    // Procedures in their order; 1, 2, 3, 5, 7 and 9 are the base's.
    void signaleErreur();                    // 4
    void felicite() override;                // 6
    void Form_Activate() override;           // 8
    void Form_KeyPress(char32_t c) override; // 10
    void Form_Load() override;               // 11
    void Minuterie_Timer();                  // 12
    void Minuterie1_Timer();                 // 13
    void nouvelleQuestion() override;        // 14
    void genereQuestion();                   // 17
    void verifieReponse() override;          // 18
    // The window closed: home at once, without the results screen; the timers stop with it.
    void closeBox() override { app().show(U"accueil"); }

    Timer& Minuterie1;
    Int16 reponseAttendue;
    Int16 operation;
    // The step of the run, kept here: etapeCourante is shared with the home and the training
    // screens, whose time-outs may expire while the record is loaded but not shown.
    Int16 etape;

    void visitVariables(const VarVisitor& visit) override;
    std::vector<std::string> lignesReponseJuste() const override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;

  protected:
    const SortiesEcran& sorties() const override { return sorties_; }
    void apresScore() override { fixeEtape(0); }

  private:
    // Sets the step, and etapeCourante with it for the home's cycle.
    void fixeEtape(int n);
    // The chronometer's four digits, each after a blank, at the frame's place.
    void imprimeChrono();

    SortiesEcran sorties_;
};

} // namespace pradvin
