#include "programs/bostnik/lignes.h"

namespace {
void bouton(Button& b, Text caption, double l, double t, double w, double h, Text tip) {
    b.setTwips(l, t, w, h);
    b.caption = std::move(caption);
    b.font = {U"Times New Roman", 18, true, false, false};
    b.toolTip = std::move(tip);
}
} // namespace

Lignes::Lignes(App& app, VariablesHead& v)
    : EcranAccueil(app, U"lignes", v, true), Commande1(add<Button>(U"Commande1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")),
      Commande5(add<Button>(U"Commande5")) {
    titre.setTwips(3960, 240, 6495, 615);
    titre.setCaption(U"Bostnik");
    bouton(Commande1, U"niveau 1", 5280, 2280, 3975, 600,
           U"Sans soustraction ou multplication de nombre négatif");
    bouton(Commande2, U"niveau 2", 5280, 3480, 3975, 615, U"Avec soustraction de nombre négatif");
    bouton(Commande3, U"niveau 3", 5280, 4680, 3975, 615,
           U"Avec multiplication par un nombre négatif");
    bouton(Commande5, U"Quitter", 6240, 6960, 1695, 615, U"");
    Commande1.onClick = [this] { this->app().show(U"lignes2"); };
    Commande2.onClick = [this] { this->app().show(U"lignes3"); };
    Commande3.onClick = [this] { this->app().show(U"lignes4"); };
    Commande5.onClick = [this] { Commande5_Click(); };
    cycle = {{U"lignes2"}, {U"lignes3"}, {U"lignes4"}, {U"Aurevoir"}};
}
