#include "programs/nelbrath/accueil.h"

namespace nelbrath {

namespace {
constexpr Rgb kBleuFonce{0, 0, 128};
}

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v), Etiquette1(add<Label>(U"Etiquette1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")),
      Commande4(add<Button>(U"Commande4")), Etiquette3(add<Label>(U"Etiquette3")),
      Commande1(add<Button>(U"Commande1")) {
    titre.setTwips(2160, 240, 4575, 615);
    titre.setCaption(U"Tramsel");
    const struct {
        Button& b;
        const char32_t* caption;
        double l, t, w;
        const char32_t* ouvre;
    } boutons[] = {{Commande2, U"( 2 a + 3 )( 4a + 5 )", 2400, 1800, 3975, U"algebr31"},
                   {Commande3, U"identités remarquables", 2400, 2880, 3975, U"algebre2"},
                   {Commande4, U"cas général", 2400, 3960, 3975, U"algebre3"},
                   {Commande1, U"Quitter", 3480, 5880, 1695, U"Aurevoir"}};
    for (const auto& c : boutons) {
        c.b.setTwips(c.l, c.t, c.w, 615);
        c.b.caption = c.caption;
        c.b.font = {U"Times New Roman", 18, true, false, false};
        const Text ecran = c.ouvre;
        c.b.onClick = [this, ecran] { this->app().show(ecran); };
    }
    Commande1.onClick = [this] { Commande5_Click(); };
    Etiquette1.setTwips(360, 1200, 4335, 375);
    Etiquette1.font = {U"Arial", 12, true, false, false};
    Etiquette1.setCaption(U"Choisis ton niveau pour commencer :");
    Etiquette3.setTwips(1080, 5160, 7095, 375);
    Etiquette3.font = {U"Arial", 9.75, true, false, false};
    Etiquette3.alignment = Alignment::Center;
    Etiquette3.setCaption(U"Les parenthèses ne sont autorisées que pour le troisième niveau");
    for (Label* l : {&Etiquette1, &Etiquette3})
        l->foreColor = kBleuFonce;
    setFocus(&Commande2);
    cycle = {{U"algebr31"}, {U"algebre2"}, {U"algebre3"}, {U"Aurevoir"}};
}

} // namespace nelbrath
