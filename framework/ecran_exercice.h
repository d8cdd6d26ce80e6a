// The exercise screen of the line calculations: the pupil rewrites an expression line by
// line until its value. A screen of a program derives from it and replaces the slots it
// changes (the question generator always, the exits and the hints where they differ).
#pragma once

#include <algorithm>
#include <array>

#include "framework/ecran_standard.h"
#include "framework/variables.h"

class EcranExercice : public EcranStandard {
  public:
    EcranExercice(App& app, Text name, LineVariables& v);

    // Slots, in their order.
    virtual void arret_Click() = 0;              // 3: the stop-arrow exit
    virtual void signaleErreur();                // 4: hint, then correction
    virtual void fleche_Click();                 // 7
    void Form_Activate() override;               // 8
    void Form_KeyDown(int keyCode) override;     // 9
    void Form_KeyPress(char32_t c) override;     // 10
    void Form_Load() override;                   // 11
    virtual void nouvelleQuestion();             // 13
    virtual void saisitReponse();                // 14: the line editor
    virtual void genereQuestion(int& score) = 0; // 16
    virtual void verifieReponse();               // 17

  protected:
    // The hints of steps 1 to 4, set into aides by Load.
    virtual std::array<Text, 4> textesAides() const;
    // Exits: Esc with the arrows shown, and a new question asked at ten points.
    virtual void sortieEchap() = 0;
    virtual void sortieFinNiveau() = 0;
    // Level of a line right in value: 5 a single number, 4 a sum, 3 a product, 1 a bracket.
    int niveauLigne(const Text& ligne) const;
    // Check of the value: out-of-range lines are wrong.
    bool valeurJuste() const;

    LineVariables& lv;
};
