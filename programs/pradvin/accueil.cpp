#include "programs/pradvin/accueil.h"

#include "programs/pradvin/entrainement.h"

namespace pradvin {

Accueil::Accueil(App& app, Variables& v)
    : EcranAccueil(app, U"accueil", &v.etapeCourante, U"Aurevoir"), Forme1(add<Shape>(U"Forme1")),
      Etiquette1(add<Label>(U"Etiquette1")), Ligne1(add<LineControl>(U"Ligne1")), v(v) {
    titre.setTwips(6120, 360, 4455, 615);
    titre.setCaption(U"Pradvin");
    Forme1.setTwips(6120, 2400, 4455, 3015);
    Forme1.filled = true;
    Forme1.fillColor = kBlanc;
    Forme1.borderColor = {0, 0, 128};
    Etiquette1.setTwips(6240, 2280, 1575, 255);
    Etiquette1.font = {U"MS Sans Serif", 8.25, true, false, false};
    Etiquette1.foreColor = {0, 0, 128};
    Etiquette1.backColor = kCouleurFenetre;
    Etiquette1.alignment = Alignment::Center;
    Etiquette1.setCaption(U"Entrainement");
    ajoute({{U"Commande1", U"additions-soustractions", 6360, 2640, 3975, U"addition"},
            {U"Commande2", U"multiplications", 6360, 3600, 3975, U"multiplication"},
            {U"Commande3", U"divisions", 6360, 4560, 3975, U"division"},
            {U"Commande4", U"Record", 2160, 3600, 2295, U"record",
             U"Réussir 20 calculs dans le moins de temps possible", 735},
            {U"Commande5", U"Quitter", 7680, 7320, 1335, U"Aurevoir"}});
    Ligne1.x1 = 222;
    Ligne1.y1 = 198;
    Ligne1.x2 = 306;
    Ligne1.y2 = 198;
    Ligne1.borderColor = {0, 0, 128};
    setFocus(static_cast<Button*>(control(U"Commande1")));
    // The training screens and the record keep the step they set as the cycle's index.
    cycle = {{U"addition", true},
             {U"multiplication", true},
             {U"division", true},
             {U"record", true},
             {U"Aurevoir"}};
}

void Accueil::Form_Load() {
    v.nbPoints = 0;
    v.etapeCourante = 0;
    v.erreur = 0;
    v.nbReussites = 0;
}

void Accueil::Form_Activate() {
    for (Form* f : app().loaded())
        if (auto* e = dynamic_cast<EcranEntrainement*>(f)) e->echeanceEnAttente();
}

} // namespace pradvin
