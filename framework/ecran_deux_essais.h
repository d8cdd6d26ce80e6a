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

// The rules of the two-attempt layout.
struct ReglesDeuxEssais : ReglesAlgebre {
    // A failed attempt costs a point only above this score, and never at scoreEpargne.
    int plancherEchec = 5;
    int scoreEpargne = -1;
    // A right line after a failed attempt earns the point only above this score (-1: always).
    int seuilPointApresEchec = -1;
    // The hint of a failed attempt stays in texteMessage (where the next hint reads it back)
    // instead of "FAUX, ".
    bool aideGardee = false;
    // The pieces of the correction, the line written out (printed only when no step was kept;
    // the reduced line goes on the second line when it is not empty) and the reduced line.
    int morceauLigneDeveloppee = 1, morceauLigneReduite = 2;
    // A failure's key shows the correction after this many failed attempts.
    int essaisAvantCorrection = 2;
    // The message of an exact line that still holds brackets.
    Text messageParentheses = U" C'est exact, mais il reste encore des parenthèses ";
    // Any exact line, brackets left or not, leaves etapeCourante at 1.
    bool ligneExacteEtape = false;
};

// Rules of Quillot's algebr12: 17 typed characters, brackets, no "²", score 5 at Load, a
// failure costs a point above 5; exits as the products screen's.
ReglesDeuxEssais reglesDeuxEssais(const Text& accueil, const Text& fin);

class EcranDeuxEssais : public EcranAlgebre {
  public:
    EcranDeuxEssais(App& app, Text name, AlgebraVariables& v, ReglesDeuxEssais regles);

    // Slots, in their order (1 imprimeEnCouleur, 2 afficheReponse, 3 arret_Click,
    // 5 effaceReponse, 6 felicite, 7 fleche_Click, 8 Form_Activate, 9 Form_KeyDown,
    // 11 Form_Load, 12 afficheMessage, 14 saisitReponse, 15 afficheScore and
    // 16 genereQuestion are the shared ones).
    void signaleErreur() override;           // 4
    void Form_KeyPress(char32_t c) override; // 10
    void nouvelleQuestion() override;        // 13
    void verifieReponse() override;          // 17

    // None once the attempts are spent: the next key shows the correction.
    std::vector<std::string> lignesReponseJuste() const override;

    // How many of the three values of the last checked line were wrong (0 to 3).
    Int16 nbValeursFausses;
    void visitVariables(const VarVisitor& visit) override;

  protected:
    ReglesDeuxEssais reglesDeuxEssais_;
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
