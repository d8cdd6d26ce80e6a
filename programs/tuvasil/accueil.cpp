#include "programs/tuvasil/accueil.h"

namespace tuvasil {

Accueil::Accueil(App& app, VariablesHead& v) : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
    ajoute({{U"Etiquette1", U"Choisis ton niveau pour commencer :", 1440, 1680, 4335, 12}});
    ajoute({{U"Commande2", U"a x 2 = 2a", 7080, 1560, 3375, U"Tuvasil1"},
            {U"Commande3", U"2a + 3a = 5a", 7080, 2640, 3375, U"Tuvasil2"},
            {U"Commande4", U"( 2a + 3 ) - ( 4a + 5 )", 7080, 3720, 3375, U"Tuvasil31"},
            {U"Commande5", U" a x a = a²", 7080, 4800, 3375, U"Tuvasil4"},
            {U"Commande1", U"Quitter", 7920, 6240, 1695, U"Aurevoir"}});
    titre.setTwips(6480, 120, 4575, 615);
    titre.setCaption(U"Réductions");
    cycle = {{U"Tuvasil1"}, {U"Tuvasil2"}, {U"Tuvasil31"}, {U"Tuvasil4"}, {U"Aurevoir"}};
}

} // namespace tuvasil
