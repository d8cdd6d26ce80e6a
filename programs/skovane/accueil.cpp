#include "programs/skovane/accueil.h"

namespace skovane {

Accueil::Accueil(App& app, VariablesHead& v)
    : EcranAccueil(app, U"Addition", v, U"Aurevoir", U"FIN") {
    titre.setTwips(3000, 240, 8535, 615);
    titre.setCaption(U"Addition des nombres relatifs");
    ajoute({{U"Commande1", U"Présentation", 5280, 2160, 3975, U"Addition1", U"", 600},
            {U"Commande2", U"simplification d'écriture", 5280, 3360, 3975, U"Addition2", U"", 600},
            {U"Commande3", U"niveau 2", 5280, 4560, 3975, U"Addition3", U"", 600},
            {U"Commande4", U"Quitter", 6240, 6360, 1695, U"Aurevoir"}});
    cycle = {{U"Addition1"}, {U"Addition2"}, {U"Addition3"}, {U"Aurevoir"}};
    echap = EchapAccueil::FinProgramme;
}

} // namespace skovane
