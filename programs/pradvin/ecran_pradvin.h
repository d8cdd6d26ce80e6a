// What Pradvin's timed screens share: the answer typed in digits (four at most), the line
// printed character by character in Times New Roman 28, the time-out, the "FAUX" box, the
// praise with its rule line, the score box, and the arrows.
#pragma once

#include "framework/ecran_base.h"
#include "framework/editeur_nombre.h"
#include "programs/pradvin/variables.h"

namespace pradvin {

// How a screen prints a line and where its messages go.
struct DispositionPradvin {
    DispositionMessages messages;
    // afficheLigne: a blank before each character that follows or precedes a non-digit; the
    // small "x" this much lower.
    bool blancsLigne = true;
    double baisseFois = 8;
    // The answer erased from this far left of posX.
    double margeEfface = 2;
    // The rule line after the first point, and its x.
    Text regle;
    double regleX = 140;
};

// Praise at bravoY on centreX, its ellipse 12 points lower, the score box 40 to 70 points lower.
DispositionMessages messagesPradvin(double centreX, double bravoY);

class EcranPradvin : public EcranBase {
  public:
    EcranPradvin(App& app, Text name, Variables& v, Int16& score, DispositionPradvin d,
                 bool avecTitre);

    void afficheLigne(const Text& ligne) override;
    void effaceReponse() override;
    void afficheScore() override;
    virtual void saisitReponse();

    // At most four digits typed; the score within its range.
    void verifieInvariants(std::vector<std::string>& fautes) const override;

    Timer& Minuterie;
    Int16 posMessage;

  protected:
    // The line as the screen prints it: through afficheLigne, or imprimeEnCouleur.
    virtual void ecritLigne(const Text& ligne) { afficheLigne(ligne); }
    // The typed answer again in palette 1, followed by " ?".
    void reecritReponse() override;
    // The "FAUX" box on the row y when something was typed, then consigne in size 10 of the
    // current font.
    void marqueFaux(double y);
    // "Bravo" and, at the first point, the rule line.
    void afficheBravoEtRegle();
    // The right answer as typed, for random play.
    std::vector<std::string> tapeReponse(int attendue) const;

    Variables& v;
    DispositionPradvin d_;
    ReglesNombre reglesReponse;
};

} // namespace pradvin
