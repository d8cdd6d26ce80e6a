// What every exercise screen shares, whatever the shape of its variables block: the title
// (where it has one), the stop and go-on arrows with their clicks and keys, the exits, the
// handling of an editor's outcome, and the standard drawings on a view of the print variables.
#pragma once

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/clamped.h"
#include "framework/dessins.h"
#include "framework/ecrans_vises.h"
#include "framework/line_editor.h"
#include "framework/sortie.h"

// The variables the drawings and the score box work on, wherever a block keeps them.
struct VueImpression {
    Int16* couleur;
    Int16* posX;
    Int16* posY;
    Int16* messageAffiche;
    Int16* score;
    Text* texteMessage;
};

// The view of a block that names its variables as the standard one, nbReussites the score.
template <class Bloc> VueImpression vueImpression(Bloc& b) {
    return {&b.couleur, &b.posX, &b.posY, &b.messageAffiche, &b.nbReussites, &b.texteMessage};
}

// Which arrows the go-on keys (Right arrow, Enter) and the click on flèche read.
enum class LectureFleches {
    ArretPuisFleche, // arret shown: a new question; else flèche shown: the step after a fault
    FlecheSeule,     // flèche shown: a new question (the click: always)
};

class EcranBase : public Form, public EcransVises {
  public:
    EcranBase(App& app, Text name, VueImpression vue, bool avecTitre = true);

    // The drawings: the line at (posX, posY) after prefixeLigne(), a value in colour couleur,
    // the erase band of the line, the praise, the bubble and the score box.
    virtual void afficheLigne(const Text& ligne);
    virtual void imprimeEnCouleur(const Text& valeur);
    // imprimeEnCouleur at (x, y), which become posX and posY.
    void imprimeEnCouleurA(double x, double y, const Text& valeur);
    virtual void effaceReponse();
    virtual void felicite();
    virtual void afficheMessage(const Text& message);
    virtual void afficheScore();
    // The hint box with "Tu te trompes, " and texteMessage centred below it.
    void afficheAide();
    // Paints the message band white: bubble, hint box, "Bravo" and score box.
    void effaceBandeMessage();

    // The arrows.
    virtual void arret_Click();
    virtual void fleche_Click();
    void Form_KeyDown(int keyCode) override;
    virtual void nouvelleQuestion() = 0;
    virtual void verifieReponse() {}
    // Closed by its window: the way back its Esc exit takes.
    void closeBox() override { sortieEchap(); }

    // The score within 0..scoreFin.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The screens of the exits.
    void ecransVises(std::vector<Text>& noms) const override;

    Label* const titreEcran; // null: the screen has no title
    Image& fleche;
    Image& arret;

  protected:
    // What the arrow does once a wrong answer has been shown.
    virtual void suiteFaute() {}
    virtual const SortiesEcran& sorties() const = 0;
    virtual void sortieEchap() { sors(sorties().echap); }
    virtual void sortieFinNiveau() { sors(sorties().finNiveau); }
    void sors(const Sortie& s) { ::sors(app(), s, score()); }

    // The editor's decision: its message in the bubble, the check, the line redrawn.
    void appliqueIssue(const EditorOutcome& issue);
    // The typed line redrawn after an accepted key.
    virtual void reecritReponse() {}

    // What the line print writes before the first character of a line.
    virtual Text prefixeLigne() const { return {}; }
    // Whether felicite adds the point.
    virtual bool gagnePoint() const { return true; }
    // What the score box changes besides the arrows and texteMessage.
    virtual void apresScore() {}
    // "Bravo" in white in its ellipse; the print position is left where it starts.
    void afficheBravo();

    Int16& score() const { return *vue.score; }

    VueImpression vue;
    DispositionMessages disposition = kDispositionModele;
    // The go-on keys: off on screens that read no arrow key.
    bool touchesFleches = true;
    LectureFleches lectureFleches = LectureFleches::ArretPuisFleche;
};
