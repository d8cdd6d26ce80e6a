// The game screen: a calculation to estimate within thirty seconds, the estimate judged by its
// relative error and shown as a blinking shot on the target, the help on rounded operands.
#pragma once

#include "framework/ecran_base.h"
#include "programs/wistan/generateur.h"
#include "programs/wistan/variables.h"

namespace wistan {

// The screen's own variables: the question, then the answer, the shot and the help.
struct VariablesJeu : Question {
    Int16 secondesEcoulees;
    Text reponseAffichee; // the answer as displayed; after judging, the exact result
    float ecartRelatif = 0;
    Int16 angleTir;
    float xImpact = 0, yImpact = 0;
    Int16 couleurImpact;
    Int16 couleurCible;             // the ring under the shot: drawn in it, the shot is hidden
    float compteurClignotement = 0; // Timer2 ticks since the last judging
    float resultatArrondi = 0;
    Text texteArrondi1, texteArrondi2, texteResultatArrondi;
    Int16 yBulle;

    template <class V> void visit(V& v) {
        v("typeOperation", typeOperation);
        v("nbOperations", nbOperations);
        v("premiereOperation", premiereOperation);
        v("operande1", operande1);
        v("operande2", operande2);
        v("resultatExact", resultatExact);
        v("texteOperande1", texteOperande1);
        v("texteOperande2", texteOperande2);
        v("arrondi1", arrondi1);
        v("arrondi2", arrondi2);
        v("enonce", enonce);
        v("decalageCalcul", decalageCalcul);
        v("secondesEcoulees", secondesEcoulees);
        v("reponseAffichee", reponseAffichee);
        v("ecartRelatif", ecartRelatif);
        v("angleTir", angleTir);
        v("xImpact", xImpact);
        v("yImpact", yImpact);
        v("couleurImpact", couleurImpact);
        v("couleurCible", couleurCible);
        v("compteurClignotement", compteurClignotement);
        v("resultatArrondi", resultatArrondi);
        v("texteArrondi1", texteArrondi1);
        v("texteArrondi2", texteArrondi2);
        v("texteResultatArrondi", texteResultatArrondi);
        v("yBulle", yBulle);
    }
};

class Wistan : public EcranBase {
  public:
    Wistan(App& app, VariablesWistan& v);

    void Form_Load() override;
    void Form_Activate() override;
    void commenceExercice();
    void genereQuestion();
    void Form_KeyPress(char32_t c) override;
    void fleche_Click() override;
    void saisitReponse();
    void Timer1_Timer();
    void noteEstimation();
    void Timer2_Timer();
    void afficheCommentaire();
    void afficheScore() override;
    void afficheAide();
    void afficheBulle(const Text& t);

    void visitVariables(const VarVisitor& visit) override;
    // A question is open exactly while the arrows are hidden; the answer within 8 digits.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    // The exact result, while a question is open.
    std::vector<std::string> lignesReponseJuste() const override;

    Label& titre;
    Label& Label2;
    Label& chronometre;
    Label& Calcul;
    PictureBox& environ;
    Label& Titre_aide;
    Label& commentaire;
    Label& reponse_exacte;
    Timer& Timer1;
    Timer& Timer2;

    VariablesJeu jeu;

  protected:
    void nouvelleQuestion() override { genereQuestion(); }
    void verifieReponse() override { noteEstimation(); }
    void reecritReponse() override;
    const SortiesEcran& sorties() const override;

  private:
    // The base's print variables, which this screen's drawings do not use.
    struct Impression {
        Int16 couleur, posX, posY, messageAffiche;
    } impression_;
    VariablesWistan& v;
};

} // namespace wistan
