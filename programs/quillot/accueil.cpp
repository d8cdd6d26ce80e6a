#include "programs/quillot/accueil.h"

namespace quillot {

Accueil::Accueil(App& app, VariablesHead& v) : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
    ajoute({{U"Etiquette1", U"Choisis ton niveau pour commencer :", 360, 1200, 4335, 12}});
    ajoute({{U"Commande2", U"2 ( 3a + 4 )", 2880, 1800, 3015, U"algebr11"},
            {U"Commande3", U"2a ( 3a + 4 )", 2880, 2880, 3015, U"algebr21"},
            {U"Commande4", U"( 2a + 3 )( 4a + 5 )", 2880, 3960, 3015, U"algebr31"},
            {U"Commande1", U"Quitter", 3480, 6120, 1695, U"Aurevoir"}});
    ajoute({{U"Etiquette2", U"Les deux premiers niveaux comprennent deux parties.", 600, 5040, 7815,
             9.75, true},
            {U"Etiquette3", U"Les parenthèses ne sont autorisées que dans la deuxième partie.",
             1080, 5400, 7095, 9.75, true}});
    titre.setTwips(2160, 240, 4575, 615);
    titre.setCaption(U"Tramsel");
    cycle = {{U"algebr11"}, {U"algebr21"}, {U"algebr31"}, {U"Aurevoir"}};
}

} // namespace quillot
