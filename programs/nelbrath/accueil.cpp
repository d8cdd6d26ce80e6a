#include "programs/nelbrath/accueil.h"

#include <string>

namespace nelbrath {

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v, U"Aurevoir"), v_(v) {
    ajoute({{U"Etiquette1", U"Choisis ton niveau pour commencer :", 360, 1200, 4335, 12}});
    ajoute({{U"Commande2", U"( 2 a + 3 )( 4a + 5 )", 2400, 1800, 3975, U"algebr31"},
            {U"Commande3", U"identités remarquables", 2400, 2880, 3975, U"algebre2"},
            {U"Commande4", U"cas général", 2400, 3960, 3975, U"algebre3"}});
    ajoute({{U"Etiquette3", U"Les parenthèses ne sont autorisées que pour le troisième niveau",
             1080, 5160, 7095, 9.75, true}});
    ajoute({{U"Commande1", U"Quitter", 3480, 5880, 1695, U"Aurevoir"}});
    titre.setTwips(2160, 240, 4575, 615);
    titre.setCaption(U"Tramsel");
    setFocus(static_cast<Button*>(control(U"Commande2")));
    cycle = {{U"algebr31"}, {U"algebre2"}, {U"algebre3"}, {U"Aurevoir"}};
}

void Accueil::verifieInvariants(std::vector<std::string>& fautes) const {
    if (v_.etapeCourante < 1 || v_.etapeCourante > 4)
        fautes.push_back("cycle de l'accueil hors de 1..4: " + std::to_string(v_.etapeCourante));
}

} // namespace nelbrath
