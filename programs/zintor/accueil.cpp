#include "programs/zintor/accueil.h"

#include <array>

namespace zintor {

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v), Commande1(add<Button>(U"Commande1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")),
      Commande4(add<Button>(U"Commande4")) {
    titre.setTwips(1560, 840, 5895, 615);
    titre.setCaption(U"Zintor");
    const struct {
        Button& b;
        const char32_t* caption;
        double l, t, w;
        const char32_t* ouvre;
    } boutons[] = {{Commande1, U"carré", 2400, 2280, 3975, U"intro"},
                   {Commande2, U"Pradvin", 2400, 3600, 3975, U"Pradvin"},
                   {Commande3, U"calcul en ligne", 2400, 4920, 3975, U"lignes"},
                   {Commande4, U"Quitter", 3480, 7320, 1695, U"Aurevoir"}};
    for (const auto& c : boutons) {
        c.b.setTwips(c.l, c.t, c.w, 615);
        c.b.caption = c.caption;
        c.b.font = {U"Times New Roman", 18, true, false, false};
        const Text ecran = c.ouvre;
        c.b.onClick = [this, ecran] { this->app().show(ecran); };
    }
    cycle = {{U"intro"}, {U"Pradvin"}, {U"lignes"}, EntreeCycle::fin()};
}

} // namespace zintor
