// What the two algebra layouts (one attempt, two attempts) share: the answer line kept with a
// blank after each character, its erase box, the bubble, "Bravo" and the score box of the
// algebra screens, the "FAUX, " box, the check by values, the exits. What the screens of a
// program vary is a rules value; the procedures that really differ are virtual slots.
#pragma once

#include <vector>

#include "framework/algebre.h"
#include "framework/ecran_standard.h"
#include "framework/sortie.h"
#include "framework/variables.h"

// A box painted white; a right edge of 0 is the window's; depuisReponse: its left edge is
// debutReponse.
struct BoiteBlanche {
    double gauche, haut, droite, bas;
    bool depuisReponse = false;
};

// A correction line in light red at debutReponse on line 1 or 2: the pieces joined (indexes
// of morceaux; kSigneConstante: the screen's signeConstante), "=" ecartEgal points to its left
// when egal, and only while no step was kept (the answer erased first) when surLigneTapee.
struct LigneCorrection {
    int ligne;
    std::vector<int> morceaux;
    bool egal = false;
    bool surLigneTapee = false;
};
inline constexpr int kSigneConstante = -1;

// The one-attempt correction: boxes erased after the answer's, the lines, boxes erased last;
// the typed line emptied or left to the keys that follow.
struct CorrectionUnEssai {
    std::vector<BoiteBlanche> avant;
    std::vector<LigneCorrection> lignes;
    std::vector<BoiteBlanche> apres;
    bool videReponse = true;
};

// The exits come first: stop arrow, Esc with the arrows shown, a new question asked at
// scoreFin (or above).
struct ReglesAlgebre : SortiesEcran {
    Text titreQuestion = U"  Développe  ";
    ReglesEditeurAlgebre editeur;
    // The messages: the bubble on the middle of the window, the wrong-answer box.
    DispositionMessages disposition = kDispositionAlgebre;
    // Load: this screen unloaded (after the event; empty: none), then the score set.
    Text dechargeAuChargement;
    int scoreChargement = 0;
    // The answer "0" alone is reduced (its useless-zero flag is cleared).
    bool zeroSeulReduit = false;
    // Question and correction lines printed character by character with a small "x".
    bool petitX = false;
    // The question right-aligned on this x (in Times New Roman 20) instead of starting at
    // questionX; 0: not.
    double finQuestion = 0;
    // Where the answer starts; 0: after the question (the layout's own rule).
    double debutReponse = 0;
    // Geometry: the question's top-left corner, the y of the first and second answer lines,
    // how far left of debutReponse their "= " starts, the height of the answer erase box.
    double questionX = 100, questionY = 120;
    double ligne1 = 120, ligne2 = 160;
    double ecartEgal = 20;
    double hauteurEffacement = 60;
    // How far left of debutReponse the answer erase box starts.
    double retraitEffacement = 0;
};

// The exits of most algebra screens: the stop arrow shows the home screen, Esc too with the
// score 0, and at scoreFin the end screen fin with the score 0.
void sortiesAlgebre(SortiesEcran& s, const Text& accueil, const Text& fin);

class EcranAlgebre : public EcranStandard {
  public:
    EcranAlgebre(App& app, Text name, AlgebraVariables& v, ReglesAlgebre regles);

    // The slots both layouts share (each layout keeps its own order; the arrows' clicks and
    // keys are the base's, the step after a wrong line being the layout's suiteFaute).
    virtual void afficheReponse();
    void effaceReponse() override;
    void Form_Activate() override { nouvelleQuestion(); }
    void Form_Load() override;
    virtual void saisitReponse();
    // Loads the question into the program variables (chargeQuestion); score: a copy of it.
    virtual void genereQuestion(int& score) = 0;
    // The layout's step after a wrong line: the hint, or the correction.
    virtual void signaleErreur() = 0;

    const ReglesAlgebre& regles() const { return regles_; }
    // The line within the editor's limit, the score within 0..scoreFin.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The line reduced from the values at the letter = 0, 1, 2, typed in place of the line
    // while the arrows are hidden.
    std::vector<std::string> lignesReponseJuste() const override;

  protected:
    const SortiesEcran& sorties() const override { return regles_; }
    void apresScore() override { v.nbEssais = 0; }
    void reecritReponse() override { afficheLigneOuverte(); }
    // A new question at the top of a cleared screen, or at scoreFin the level's end (false).
    bool poseQuestion();

    // The question in blue Times New Roman 20 at xQuestion(), questionY.
    virtual void imprimeQuestion();
    double xQuestion();
    // Text at a point; with petitX each "x" is printed small and 8 points lower.
    void imprimeLigne(double x, double y, const Text& texte);
    // effaceReponse, afficheReponse, then " ?" after the line.
    void afficheLigneOuverte();
    // Boxes painted white.
    void effaceBoites(const std::vector<BoiteBlanche>& boites);
    // The wrong-answer box with the hint: texteMessage its heading, posX and posY the hint's.
    void afficheFaux(const Text& aide);
    // The check by values of reponse; kept for the hints.
    virtual void controle();
    bool signeFaux(int premier, int dernier) const;
    // The typed line redrawn and checked; a wrong one goes to signaleErreur (false).
    bool ligneJuste();
    // The message of a line right in value but not reduced, first match wins; empty: the
    // line is reduced.
    virtual Text messageEtape() const;
    // An exact line: with a message it stays as the step line on line 1, replacing an earlier
    // one, and a new line "= " opens on line 2; without, felicite. reponse is emptied.
    void accepteLigne(const Text& message);
    // "= " in blue in front of an answer line.
    void afficheEgal(double y);

    AlgebraVariables& av;
    ReglesAlgebre regles_;
    ControleValeurs dernierControle;
    // The step kept by accepteLigne erases line 2 before it opens it.
    bool effaceLigneEtape = true;
};
