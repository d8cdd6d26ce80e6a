// The two-attempt algebra layout: the question at y 100, answers typed on lines 140 and 180
// after "= ", brackets typed, an exact line not yet reduced kept as a step, a wrong line
// costing an attempt with a hint; the key after the second failure prints the correction
// (morceaux 1 the expanded line, 2 the reduced line).
//
// A screen built on it: derive, pass reglesDeuxEssais() with its changes (editor limit and
// "²", the end screen, the score floor of a failure, the bubble's centre: 240 on Tuvasil and
// Nelbrath), override genereQuestion and, for other hints, choisitAide.
#pragma once

#include "framework/ecran_algebre.h"

// Rules of Quillot's algebr12: 17 typed characters, brackets, no "²", score 5 at Load, a
// failure costs a point above 5; exits as the products screen's.
ReglesAlgebre reglesDeuxEssais(const Text& accueil, const Text& fin);

class EcranDeuxEssais : public EcranAlgebre {
  public:
    EcranDeuxEssais(App& app, Text name, AlgebraVariables& v, ReglesAlgebre regles);

    // Slots, in their order (1 imprimeEnCouleur, 2 afficheReponse, 3 arret_Click,
    // 5 effaceReponse, 6 felicite, 7 fleche_Click, 8 Form_Activate, 9 Form_KeyDown,
    // 11 Form_Load, 12 afficheMessage, 14 saisitReponse, 15 afficheScore and
    // 16 genereQuestion are the shared ones).
    void signaleErreur() override;           // 4
    void Form_KeyPress(char32_t c) override; // 10
    void nouvelleQuestion() override;        // 13
    void verifieReponse() override;          // 17

    // How many of the three values of the last checked line were wrong (0 to 3).
    Int16 nbValeursFausses;
    void visitVariables(const VarVisitor& visit) override;

  protected:
    void suiteFaute() override { signaleErreur(); }
    // The hint of a failed attempt (nbEssais already counts it), first match wins.
    virtual Text choisitAide() const;
    // Keeps how many values were wrong.
    void controle() override;
    // The score rule of felicite: a point after a failed attempt only above
    // seuilPointApresEchec.
    bool gagnePoint() const override;

    // The failed attempts the line checked last had before its check.
    int essaisLigne = 0;
};
