// What the measuring and the estimating screens share: the title, the message label, the
// answer box, the answer editor, the score disc, the angle and protractor drawings, and the
// keys of an open question and of a verdict.
#pragma once

#include "framework/ecran_base.h"
#include "programs/hepsin/variables.h"

namespace hepsin {

// Where a part puts its controls, its answer box and its score disc, in points.
struct DispositionPartie {
    const char32_t* titre;
    double titreL, titreT, titreW, titreH;
    double messageL, messageT;
    double flecheL, flecheT, arretL, arretT;
    double cadreX1, cadreY1, cadreX2, cadreY2;
    const char32_t* enteteCadre;
    double enteteX, enteteY, reponseY;
    double disqueX, disqueY, scoreX, scoreY, nombreY;
    Rgb fond;
};

class EcranPartie : public EcranBase {
  public:
    EcranPartie(App& app, Text name, VariablesHepsin& v, const DispositionPartie& d);

    void afficheCadreReponse();
    void afficheScore() override;
    virtual void saisitReponse();
    void dessineAngle();
    void poseDemiDisqueGradue();
    void Form_KeyPress(char32_t c) override;
    std::vector<std::string> lignesReponseJuste() const override;

    Label& partie;
    Label& message;

  protected:
    const SortiesEcran& sorties() const override;
    void montreMessage(const Text& texte);
    // Where the score is printed.
    virtual double xScore() const = 0;
    // Esc on an open question, Enter once the verdict is shown, Enter on a typed answer.
    virtual void echapQuestion() = 0;
    virtual void entreeApresVerdict() = 0;
    virtual void valideReponse() = 0;

    VariablesHepsin& v;
    const DispositionPartie& d;
};

} // namespace hepsin
