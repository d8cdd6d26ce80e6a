#include "programs/orlume/accueil.h"

namespace orlume {

AccueilOrlume::AccueilOrlume(App& app, VariablesHead& v)
    : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
    ajoute({{U"Commande1", U"1er degré", 5520, 3120, 3975, U"formule1"},
            {U"Commande2", U"2nd degré", 5520, 4800, 3975, U"formule2"},
            {U"Commande3", U"Quitter", 6600, 7200, 1695, U"Aurevoir"}});
    caption.clear();
    titre.setTwips(3720, 960, 8055, 615);
    titre.setCaption(U"Calcul des Orlume");
    cycle = {{U"formule1"}, {U"formule2"}, {U"Aurevoir"}};
}

} // namespace orlume
