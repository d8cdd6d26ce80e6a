#include "programs/wistan/accueil.h"

namespace wistan {

Accueil::Accueil(App& app) : Form(app, U"Accueil") {
    setBackColorIndex(15);
}

void Accueil::Form_Activate() {
    app().show(U"présentation");
}

void Accueil::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"présentation");
}

} // namespace wistan
