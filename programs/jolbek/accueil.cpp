#include "programs/jolbek/accueil.h"

namespace jolbek {

namespace {
const char32_t* const kExercice = U"Jolbek6";
const char32_t* const kAurevoir = U"Aurevoir";
} // namespace

Accueil::Accueil(App& app, Variables& vars, Variante variante)
    : EcranAccueil(app, U"accueil", nullptr, kAurevoir), v(vars) {
    setBackColorIndex(15);
    setFont(U"Times New Roman", 18);
    Int16* menu = &v.menuChoisi;
    // Places in twips (points x 20).
    switch (variante) {
    case Variante::Jolbek1:
        titre.setTwips(5160, 240, 5415, 615);
        ajoute({{U"Commande1", U"Longueurs", 6600, 1320, 2655, kExercice, U"", 615, menu, 1},
                {U"Commande2", U"Capacités", 6600, 2280, 2655, kExercice, U"", 615, menu, 2},
                {U"Commande3", U"Masses", 6600, 3240, 2655, kExercice, U"", 615, menu, 3},
                {U"Commande5", U"Longueurs, capacités et masses", 5760, 4440, 4575, kExercice, U"",
                 615, menu, 4},
                {U"Commande4", U"Quitter", 6840, 6120, 2175, kAurevoir}});
        break;
    case Variante::Jolbek2:
        titre.setTwips(6840, 960, 5415, 615);
        ajoute(
            {{U"Commande1", U"Longueurs, masses et capacités", 7440, 2760, 4455, kExercice, U"",
              615, menu, 1},
             {U"Commande2", U"Aires", 7440, 3960, 4455, kExercice, U"", 615, menu, 2},
             {U"Commande3", U"Aires et longueurs", 7440, 5160, 4455, kExercice, U"", 615, menu, 3},
             {U"Commande4", U"Quitter", 8640, 6840, 2055, kAurevoir}});
        break;
    case Variante::Jolbek3:
        titre.setTwips(6240, 600, 5415, 615);
        ajoute({{U"Commande1", U"Longueurs, masses et capacités", 6720, 1920, 4455, kExercice, U"",
                 615, menu, 1},
                {U"Commande2", U"Aires", 6720, 3000, 4455, kExercice, U"", 615, menu, 2},
                {U"Commande3", U"Volumes", 6720, 4080, 4455, kExercice, U"", 615, menu, 3},
                {U"Commande4", U"Volumes et capacités", 6720, 5160, 4455, kExercice, U"", 615, menu,
                 4},
                {U"Commande5", U"Volumes, aires  et longueurs", 6720, 6240, 4455, kExercice, U"",
                 615, menu, 5},
                {U"Commande6", U"Quitter", 7920, 7440, 2055, kAurevoir}});
        break;
    }
    titre.setCaption(U"Les unités décimales");
    for (const auto& c : controls())
        if (auto* b = dynamic_cast<Button*>(c.get()))
            b->font = {U"Arial", 13.5, false, false, false};
}

void Accueil::Form_Load() {
    app().unload(kExercice);
    v.nbPoints = 0;
    v.erreurCommise = 0;
    v.niveauAnnonce = 0;
    v.etapeAide = 0;
}

} // namespace jolbek
