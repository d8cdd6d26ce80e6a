#include "programs/tuvasil/accueil.h"

namespace tuvasil {

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v), Etiquette1(add<Label>(U"Etiquette1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")),
      Commande4(add<Button>(U"Commande4")), Commande5(add<Button>(U"Commande5")),
      Commande1(add<Button>(U"Commande1")) {
    titre.setTwips(6480, 120, 4575, 615);
    titre.setCaption(U"Réductions");
    Etiquette1.setTwips(1440, 1680, 4335, 375);
    Etiquette1.foreColor = {0, 0, 128};
    Etiquette1.font = {U"Arial", 12, true, false, false};
    Etiquette1.setCaption(U"Choisis ton niveau pour commencer :");
    const struct {
        Button& b;
        const char32_t* caption;
        double l, t, w;
        const char32_t* ouvre;
    } boutons[] = {{Commande2, U"a x 2 = 2a", 7080, 1560, 3375, U"Tuvasil1"},
                   {Commande3, U"2a + 3a = 5a", 7080, 2640, 3375, U"Tuvasil2"},
                   {Commande4, U"( 2a + 3 ) - ( 4a + 5 )", 7080, 3720, 3375, U"Tuvasil31"},
                   {Commande5, U" a x a = a²", 7080, 4800, 3375, U"Tuvasil4"},
                   {Commande1, U"Quitter", 7920, 6240, 1695, U"Aurevoir"}};
    for (const auto& c : boutons) {
        c.b.setTwips(c.l, c.t, c.w, 615);
        c.b.caption = c.caption;
        c.b.font = {U"Times New Roman", 18, true, false, false};
        const Text ecran = c.ouvre;
        c.b.onClick = [this, ecran] { this->app().show(ecran); };
    }
    cycle = {{U"Tuvasil1"}, {U"Tuvasil2"}, {U"Tuvasil31"}, {U"Tuvasil4"}, {U"Aurevoir"}};
}

} // namespace tuvasil
