// The exercise screen of the line calculations: the pupil rewrites an expression line by
// line until its value. What the screens of the programs vary is a rules value; the
// procedures that really differ are virtual slots.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/ecran_standard.h"
#include "framework/sortie.h"
#include "framework/variables.h"

// How a correction line with a bracket counts in the level rule.
enum class ParenthesesCorrection {
    Ignorees,    // a correction line never goes back to the brackets step
    ContenuLong, // level 1 while the step is below 2 and a bracket holds more than two characters
};

// The exits come first: stop arrow, Esc with the arrows shown, a new question asked at
// scoreFin.
struct ReglesExercice : SortiesEcran {
    // The hints of steps 1 to 4, set by Load.
    std::array<Text, 4> aides{U"j'effectue d'abord les opérations entre parenthèses",
                              U"je calcule d'abord les puissances",
                              U"j'effectue d'abord les multiplications", U"je termine le calcul"};
    // "²" in the editor and in the level rule (a line with a square is at the powers step).
    bool carres = false;
    // First pass of an error: step 2 becomes 3 (its hint is never shown).
    bool passeLesPuissances = true;
    // Scores a wrong line does not lower (0 is never lowered anyway).
    std::vector<int> scoresEpargnes{0, 3, 7};
    // etapeCourante once a question is drawn (negative: as the generator set it).
    int etapeDepart = -1;
    // etapeCourante once the score box is shown.
    int etapeApresScore = 1;
    // The correction of step k is etapes(k + decalageCorrection).
    int decalageCorrection = 0;
    ParenthesesCorrection parenthesesCorrection = ParenthesesCorrection::Ignorees;
    // The hints live on the screen (aidesEcran) instead of the program's aides.
    bool aidesSurEcran = false;
};

class EcranExercice : public EcranStandard {
  public:
    EcranExercice(App& app, Text name, LineVariables& v, ReglesExercice regles);

    // Slots, in their order (3 arret_Click, 7 fleche_Click and 9 Form_KeyDown are the
    // base's).
    virtual void signaleErreur();                // 4: hint, then correction
    void Form_Activate() override;               // 8
    void Form_KeyPress(char32_t c) override;     // 10
    void Form_Load() override;                   // 11
    void nouvelleQuestion() override;            // 13
    virtual void saisitReponse();                // 14: the line editor
    virtual void genereQuestion(int& score) = 0; // 16
    void verifieReponse() override;              // 17

    // The typed line within the editor's limit, the score within the rules, no number the
    // editor cannot type in the question or its lines, no out-of-range line taken as right.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The line the correction would show next, or the value once the lines run out.
    std::vector<std::string> lignesReponseJuste() const override;

    const ReglesExercice& regles() const { return regles_; }

  protected:
    const SortiesEcran& sorties() const override { return regles_; }
    void suiteFaute() override { signaleErreur(); }
    void apresScore() override { v.etapeCourante = regles_.etapeApresScore; }
    // The line followed by " ?", the bubble's flag cleared.
    void reecritReponse() override;

    // Level of a line right in value: 5 a single number, 4 a sum, 3 a product, 2 a square
    // (with squares), 1 a bracket. A correction line applies the rules' bracket test.
    int niveauLigne(const Text& ligne, bool correction) const;
    // Check of the value: out-of-range lines are wrong.
    bool valeurJuste() const;
    // The hints of the steps 0 to 4: the program's aides or the screen's own.
    std::array<Text, 5>& aides() { return regles_.aidesSurEcran ? aidesEcran : lv.aides; }
    const std::array<Text, 5>& aides() const {
        return regles_.aidesSurEcran ? aidesEcran : lv.aides;
    }

    LineVariables& lv;
    std::array<Text, 5> aidesEcran;

  private:
    ReglesExercice regles_;
    bool horsLimitesAccepte_ = false;
};
