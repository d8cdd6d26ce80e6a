#include "programs/quillot/accueil.h"

namespace quillot {

namespace {
constexpr Rgb kBleuFonce{0, 0, 128};
}

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v), Etiquette1(add<Label>(U"Etiquette1")),
      Commande2(add<Button>(U"Commande2")), Commande3(add<Button>(U"Commande3")),
      Commande4(add<Button>(U"Commande4")), Commande1(add<Button>(U"Commande1")),
      Etiquette2(add<Label>(U"Etiquette2")), Etiquette3(add<Label>(U"Etiquette3")) {
    titre.setTwips(2160, 240, 4575, 615);
    titre.setCaption(U"Tramsel");
    const struct {
        Button& b;
        const char32_t* caption;
        double l, t, w;
        const char32_t* ouvre;
    } boutons[] = {{Commande2, U"2 ( 3a + 4 )", 2880, 1800, 3015, U"algebr11"},
                   {Commande3, U"2a ( 3a + 4 )", 2880, 2880, 3015, U"algebr21"},
                   {Commande4, U"( 2a + 3 )( 4a + 5 )", 2880, 3960, 3015, U"algebr31"},
                   {Commande1, U"Quitter", 3480, 6120, 1695, U"Aurevoir"}};
    for (const auto& c : boutons) {
        c.b.setTwips(c.l, c.t, c.w, 615);
        c.b.caption = c.caption;
        c.b.font = {U"Times New Roman", 18, true, false, false};
        const Text ecran = c.ouvre;
        c.b.onClick = [this, ecran] { this->app().show(ecran); };
    }
    const struct {
        Label& l;
        const char32_t* caption;
        double x, y, w;
        double taille;
        bool centre;
    } etiquettes[] = {
        {Etiquette1, U"Choisis ton niveau pour commencer :", 360, 1200, 4335, 12, false},
        {Etiquette2, U"Les deux premiers niveaux comprennent deux parties.", 600, 5040, 7815, 9.75,
         true},
        {Etiquette3, U"Les parenthèses ne sont autorisées que dans la deuxième partie.", 1080, 5400,
         7095, 9.75, true},
    };
    for (const auto& e : etiquettes) {
        e.l.setTwips(e.x, e.y, e.w, 375);
        e.l.foreColor = kBleuFonce;
        e.l.font = {U"Arial", e.taille, true, false, false};
        if (e.centre) e.l.alignment = Alignment::Center;
        e.l.setCaption(e.caption);
    }
    cycle = {{U"algebr11"}, {U"algebr21"}, {U"algebr31"}, {U"Aurevoir"}};
}

} // namespace quillot
