#include "programs/bostnik/lignes.h"

namespace bostnik {

Lignes::Lignes(App& app, VariablesHead& v) : EcranAccueil(app, U"lignes", v, U"Aurevoir", U"FIN") {
    ajoute({{U"Commande1", U"niveau 1", 5280, 2280, 3975, U"lignes2",
             U"Sans soustraction ou multplication de nombre négatif", 600},
            {U"Commande2", U"niveau 2", 5280, 3480, 3975, U"lignes3",
             U"Avec soustraction de nombre négatif"},
            {U"Commande3", U"niveau 3", 5280, 4680, 3975, U"lignes4",
             U"Avec multiplication par un nombre négatif"},
            {U"Commande5", U"Quitter", 6240, 6960, 1695, U"Aurevoir"}});
    titre.setTwips(3960, 240, 6495, 615);
    titre.setCaption(U"Bostnik");
    cycle = {{U"lignes2"}, {U"lignes3"}, {U"lignes4"}, {U"Aurevoir"}};
}

} // namespace bostnik
