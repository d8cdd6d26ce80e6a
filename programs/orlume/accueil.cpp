#include "programs/orlume/accueil.h"

namespace {
void bouton(Button& b, Text caption, double l, double t, double w) {
    b.setTwips(l, t, w, 615);
    b.caption = std::move(caption);
    b.font = {U"Times New Roman", 18, true, false, false};
}
} // namespace

AccueilOrlume::AccueilOrlume(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v), Commande1(add<Button>(U"Commande1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")) {
    caption.clear();
    titre.setTwips(3720, 960, 8055, 615);
    titre.setCaption(U"Calcul des Orlume");
    bouton(Commande1, U"1er degré", 5520, 3120, 3975);
    bouton(Commande2, U"2nd degré", 5520, 4800, 3975);
    bouton(Commande3, U"Quitter", 6600, 7200, 1695);
    Commande1.onClick = [this] { this->app().show(U"formule1"); };
    Commande2.onClick = [this] { this->app().show(U"formule2"); };
    Commande3.onClick = [this] { Commande5_Click(); };
    cycle = {{U"formule1"}, {U"formule2"}, {U"Aurevoir"}};
}
