// The timed training screens (addition, multiplication, division): one question at a time,
// thirty seconds to answer, a point for a right answer and one lost for a miss, a guided
// correction after a miss, and the end of the level at ten points. Each screen fills the
// slots of its generator, its steps and its check.
#pragma once

#include <array>
#include <optional>

#include "programs/pradvin/ecran_pradvin.h"

namespace pradvin {

// What differs between the training screens besides their procedures.
struct ReglesEntrainement {
    DispositionPradvin disposition;
    double titreGauche, titreLargeur; // points
    double flecheGauche;
};

class EcranEntrainement : public EcranPradvin {
  public:
    EcranEntrainement(App& app, Text name, Variables& v, const ReglesEntrainement& r);

    // Procedures in their order; 1, 2, 3, 5, 7 and 9 are the base's.
    virtual void signaleErreur();            // 4
    void felicite() override;                // 6
    void Form_Activate() override;           // 8
    void Form_KeyPress(char32_t c) override; // 10
    void Form_Load() override;               // 11
    void Minuterie_Timer();                  // 12
    virtual void nouvelleEtape() = 0;        // 13
    virtual void genereQuestion() = 0;       // 16
    void verifieReponse() override;          // 17

    void nouvelleQuestion() override { nouvelleEtape(); }
    void arret_Click() override;
    // The window closed: the score as Esc leaves it, and home as Esc goes.
    void closeBox() override;
    // A time-out that fell due while another screen than this one and the home was in front
    // runs now. The home calls it when it comes to the front.
    void echeanceEnAttente();

    Label& titre;

    // The answer of the question or step shown, while one waits.
    std::vector<std::string> lignesReponseJuste() const override;

  protected:
    const SortiesEcran& sorties() const override { return sorties_; }
    void sortieEchap() override { quitte(sorties_.echap); }
    void sortieFinNiveau() override { quitte(sorties_.finNiveau); }
    void apresScore() override { v.etapeCourante = 0; }

    // The expected value of the step answered.
    virtual int valeurEtape() const = 0;
    // The miss's step bookkeeping, the row of the line answered, and whether the correction
    // has further steps.
    virtual void avanceEtape() { ++v.etapeCourante; }
    virtual double ligneFaux() const = 0;
    virtual bool flecheApresFaux() const = 0;
    virtual void apresFaux() {}
    // Only the main question earns the point and the praise.
    virtual bool questionPrincipale() const { return v.etapeCourante == 0; }
    // What follows a right answer once the praise is drawn.
    virtual void apresSucces() = 0;
    // A miss or a correction is shown: the time-out is ignored.
    virtual bool enCorrection() const { return v.erreur == 1; }
    // The start of nouvelleEtape on addition and multiplication: false when FIN was shown.
    bool cadreEtape();
    // The answer waits to be typed.
    bool questionOuverte() const { return !fleche.visible && !arret.visible && !enCorrection(); }

    SortiesEcran sorties_;
    // A miss sets erreur (addition and multiplication).
    bool marqueErreur = true;

  private:
    // What this screen's question keeps in the shared block, which the other screens use for
    // theirs: the typed answer, the print position and colour, the question, its steps and
    // expected value, the miss flag and the step.
    struct Question {
        Text reponse;
        Int16 posX, posY, couleur, erreur, etapeCourante, valeurAttendue;
        Text enonce;
        std::array<Text, 4> etapes;
    };
    void garde();
    // Keeps the question, then takes the exit.
    void quitte(const Sortie& s);
    // The question back into the block; the step only for the time-out, since activation
    // continues from the step the home leaves.
    void remetQuestion(bool avecEtape);
    // The time-out proper; away from the front it works on this screen's own question.
    // retenue: it fell due behind another screen and runs as the home or this screen returns.
    void echeance(bool retenue = false);

    std::optional<Question> gardee_; // set while another screen has the block
    bool echeanceDue_ = false;
};

} // namespace pradvin
