// The one-attempt algebra layout: the question and the answer on one line at y 120, an exact
// line not yet reduced kept as a step with a new line "= " at y 160, a wrong line ends the
// attempt with "FAUX, " and a hint, and the next action prints the correction in light red.
// As it stands it is the products screen (Quillot's and Nelbrath's algebr31): the
// correction and the hints read the pieces of genereProduitBinomes.
//
// A screen built on it: derive, pass reglesUnEssai() with its changes (its correction among
// them), and override genereQuestion and the slots that really differ (the first parts of
// Quillot override the check and the hint).
#pragma once

#include "framework/ecran_algebre.h"

// The rules of the one-attempt layout: its correction, by default the products screen's (the
// four products, then the reduced line).
struct ReglesUnEssai : ReglesAlgebre {
    CorrectionUnEssai correction{{{0, 210, 450, 240}, {0, 200, 0, 400}, {0, 120, 0, 140, true}},
                                 {{1, {7, 5, 8, 2, 9, kSigneConstante, 10}}, {2, {11}, true}},
                                 {}};
};

// Rules of the products screen: a line of 15 typed characters with "²", no brackets; the stop
// arrow shows the home screen, Esc too with the score 0, and at 10 the end screen fin with the
// score 0.
ReglesUnEssai reglesUnEssai(const Text& accueil, const Text& fin);

class EcranUnEssai : public EcranAlgebre {
  public:
    EcranUnEssai(App& app, Text name, AlgebraVariables& v, ReglesUnEssai regles);

    // Slots, in their order (1 imprimeEnCouleur, 2 afficheReponse, 4 arret_Click,
    // 6 effaceReponse, 7 felicite, 8 fleche_Click, 9 Form_Activate, 10 Form_KeyDown,
    // 12 Form_Load, 13 afficheMessage, 15 saisitReponse, 16 afficheScore and
    // 17 genereQuestion are the shared ones).
    virtual void afficheCorrection();        // 3
    void signaleErreur() override;           // 5
    void Form_KeyPress(char32_t c) override; // 11
    void nouvelleQuestion() override;        // 14
    void verifieReponse() override;          // 18

    // Form variable set by the generator: the sign before the constant product of the
    // four-term correction line.
    Text signeConstante;
    void visitVariables(const VarVisitor& visit) override;

  protected:
    ReglesUnEssai reglesUnEssai_;
    void suiteFaute() override { afficheCorrection(); }
    // The hint of a wrong line, first match wins.
    virtual Text choisitAide() const;
};
