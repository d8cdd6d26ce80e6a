#include "programs/zintor/accueil.h"

namespace zintor {

Accueil::Accueil(App& app, VariablesHead& v) : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
    ajoute({{U"Commande1", U"carré", 2400, 2280, 3975, U"intro"},
            {U"Commande2", U"Pradvin", 2400, 3600, 3975, U"Pradvin"},
            {U"Commande3", U"calcul en ligne", 2400, 4920, 3975, U"lignes"},
            {U"Commande4", U"Quitter", 3480, 7320, 1695, U"Aurevoir"}});
    titre.setTwips(1560, 840, 5895, 615);
    titre.setCaption(U"Zintor");
    cycle = {{U"intro"}, {U"Pradvin"}, {U"lignes"}, EntreeCycle::fin()};
}

} // namespace zintor
