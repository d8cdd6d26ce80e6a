// Zintor's guided value screens (Pradvin, intro): three sub-questions on one exercise, each
// value typed after its expression. A wrong value earns a hint; the next key reveals one line
// of the calculation in red on the same line, until the value itself is revealed.
#pragma once

#include <array>

#include "framework/ecran_exercice.h"
#include "programs/zintor/questions.h"

// Zintor's screens share their names with other programs' screens.
namespace zintor {

class EcranValeurs : public EcranExercice {
  public:
    EcranValeurs(App& app, Text name, LineVariables& v);

    // Slots, in their order; 7 to 10 are the template's.
    void afficheEnLigne(const Text& texte); // 1
    void signaleErreur() override;          // 4
    void effaceReponse() override;          // 5
    void felicite() override;               // 6
    void Form_Load() override;              // 11
    void nouvelleQuestion() override;       // 13
    void saisitReponse() override;          // 14
    void construitExpression(int n);        // 16
    void verifieReponse() override;         // 17
    void genereQuestion(int&) override {}   // the exercise is drawn by nouvelleQuestion

    // The template's line prints go to this screen's line (Enter on an empty value).
    void afficheLigne(const Text& ligne) override { afficheEnLigne(ligne); }

    // The value of the sub-question shown.
    std::vector<std::string> lignesReponseJuste() const override;

    std::array<Text, 4> expressions; // 1 to 3
    std::array<Text, 3> aidesCalcul; // index: lines already revealed
    Int16 nbEtapes;
    Int16 etapeMontree;

  protected:
    // Where the screen keeps its sub-question number (1 to 3), its first-try counter and the
    // y of its answer line: its own fields or the program variables. Its score is the view's.
    virtual Int16& numero() = 0;
    virtual Int16& sansFaute() = 0;
    virtual Int16& ligne() = 0;
    // A new exercise: the draw and the title.
    virtual void nouvelExercice() = 0;
    virtual SousQuestion sousQuestion(int n) const = 0;
    // The letter whose key shows the first hint of the sub-question.
    virtual const Text& lettreAide() const = 0;

    // The score box leaves etapeCourante alone: intro keeps its sub-question there.
    void apresScore() override {}
    // Every exit comes after the third sub-question.
    void etatDeSortie() override { numero() = 3; }
    // The value alone, without " ?".
    void reecritReponse() override;
};

} // namespace zintor
