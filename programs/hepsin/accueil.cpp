#include "programs/hepsin/accueil.h"

#include "programs/hepsin/rapporteur.h"

namespace hepsin {

Accueil::Accueil(App& app, VariablesHepsin& v)
    : EcranAccueil(app, U"accueil", &v.etapeCourante, U"Aurevoir"), v(v) {
    setBackColor({255, 255, 255});
    ajoute({{U"Commande2", U"mesure d'un angle", 1800, 6120, 3975, U"INTRO1"},
            {U"Commande3", U"estimation d'un angle", 9480, 6120, 3975, U"INTRO2"},
            {U"Commande1", U"Quitter", 6600, 8280, 1695, U"Aurevoir"}});
    titre.setTwips(5280, 600, 4575, 615);
    titre.setCaption(U"Le Hepsin");
    // The stored value is read, then the next one stored: 0 right after start-up shows
    // nothing, and a value left past the two entries arms the cycle at 1.
    cycle = {{U"INTRO1"}, {U"INTRO2"}};
    ordre = OrdreCycle::AvanceEtMontre;
}

void Accueil::Form_Activate() {
    dessineDecor();
}

void Accueil::Form_Load() {
    app().unload(U"FIN");
    v.etapeCourante = 0;
    v.nbPoints = 0;
}

void Accueil::dessineDecor() {
    hepsin::dessineDecor(*this, v);
}

} // namespace hepsin
