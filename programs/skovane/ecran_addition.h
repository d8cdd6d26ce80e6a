// The addition screen with the car on the number line: Addition1 as it stands, and the base of
// the two levels written without brackets. A level's scale and places are data.
#pragma once

#include "framework/droite_graduee.h"
#include "framework/ecran_base.h"
#include "framework/variables.h"
#include "programs/skovane/generateurs.h"

namespace skovane {

// One level: its exits, scale, number line and the places that differ.
struct NiveauAddition : SortiesEcran {
    double pointsParUnite = 24;
    double centre = 486; // x of 0; the car's left edge is 16 points left of its value
    DroiteGraduee droite;
    double shape1Gauche = 30, shape1Largeur = 914.25;
    double calculX = 318, calculY = 240;
    double arretX = 96, flecheX = 864, flechesY = 438;
    // The box the correction clears first, from y haut, to x droite (0: the window's edge);
    // the one it clears last reaches droiteFin.
    double hautAnimation = 300, droiteAnimation = 800, droiteFinAnimation = 800;
    // A key that starts the correction hides flèche first.
    bool cacheFlecheAnimation = false;
};

// Addition1, Addition2 and Addition3.
NiveauAddition niveauParentheses();
NiveauAddition niveauChiffres();
NiveauAddition niveauNombres();

// The car's picture.
inline const Picture kVoiture = "skovane-voiture";

class EcranAddition : public EcranBase {
  public:
    EcranAddition(App& app, Text name, AlgebraVariables& v,
                  NiveauAddition niveau = niveauParentheses());

    void Form_Load() override;
    void Form_Activate() override;
    void nouvelleQuestion() override;
    // The sum into the screen's variables, the answer started and the question shown.
    void chargeSomme(const Somme& s);
    void animeAddition();
    void verifieReponse() override;
    void felicite() override;
    void afficheScore() override;
    void fleche_Click() override;
    void Form_KeyPress(char32_t c) override;
    void saisitReponse();
    void afficheMessage(const Text& message) override;

    void visitVariables(const VarVisitor& visit) override;
    // The score also -1 between a wrong answer at 0 and the end of its correction.
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    std::vector<std::string> lignesReponseJuste() const override;

    Label& titre;
    Label& Calcul;
    PictureBox& voiture;
    Shape& Shape1;

    Int16 premierNombre, secondNombre, total;
    Text textePremier, texteSecond, enonce, reponseAttendue;
    Int16 origine, posYTexte;

  protected:
    const SortiesEcran& sorties() const override { return niveau_; }
    void reecritReponse() override { Calcul.setCaption(enonce + v.reponse + U" ?"); }

    // What the levels without brackets change: the draw, the answer's start, its editor, its
    // form for the check, the arrows' labels (the text and the length that places it) and
    // the answer typed by random play.
    virtual Somme tireSomme();
    virtual Text reponseDepart() const { return U"( "; }
    virtual EditorOutcome edite(char32_t touche) { return saisieParentheses(v.reponse, touche); }
    virtual Text reponseVerifiee() const { return reponseFermee(v.reponse); }
    struct Etiquette {
        Text texte;
        int longueur;
    };
    virtual Etiquette etiquettePremier() const;
    virtual Etiquette etiquetteSecond() const;
    virtual Text reponseTapee() const;

    AlgebraVariables& v;

  private:
    // Clears a box white; a right edge of 0 is the window's.
    void efface(double gauche, double haut, double droite, double bas);
    // The car's left edge for a value, and a move of it.
    double gaucheVoiture(double valeur) const;
    void avanceVoiture(int d) { voiture.left += d; }
    // One arrow of n units from origine on row y, one point a step, waiting between steps.
    void traceFleche(int n, double y, int couleurTrait, double attente);
    // A label of an arrow of n units in Times New Roman 16 at y.
    void etiquette(const Etiquette& e, int n, double y);

    NiveauAddition niveau_;
};

} // namespace skovane
