// The standard drawings of the exercise screens as procedures of the screen: line print,
// colour print, erase band, praise, message bubble and score box, on the program variables.
#pragma once

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/dessins.h"
#include "framework/variables.h"

class EcranStandard : public Form {
  public:
    EcranStandard(App& app, Text name, VariablesHead& v);

    // Slot 1: prefixeLigne() and the line at (posX, posY) with the spacing rule.
    virtual void afficheLigne(const Text& ligne);
    // Slot 2: the value at (posX, posY) in colour couleur, in the current font.
    virtual void imprimeEnCouleur(const Text& valeur);
    // Slot 5: erases the band of the current line.
    virtual void effaceReponse();
    // Slot 6: one point, "Bravo" ellipse, then afficheScore.
    virtual void felicite();
    // Slot 12: the message bubble.
    virtual void afficheMessage(const Text& message);
    // Slot 15: both arrows, the step after the score, the score box.
    virtual void afficheScore();

    // The hint box with "Tu te trompes, " and texteMessage centred below it.
    void afficheAide();
    // Paints the message band white: bubble, hint box, "Bravo" and score box.
    void effaceBandeMessage();

    Label& titre;
    Image& fleche;
    Image& arret;

  protected:
    // What the line print writes before the first character of a line.
    virtual Text prefixeLigne() const { return v.lettre + U" = "; }
    // Whether felicite adds the point.
    virtual bool gagnePoint() const { return true; }
    // etapeCourante once the score box is shown.
    virtual int etapeApresScore() const { return 1; }

    VariablesHead& v;
    DispositionMessages disposition = kDispositionModele;
};
