#include "programs/hepsin/intro.h"

#include "programs/hepsin/geometrie.h"

namespace hepsin {

Intro::Intro(App& app, VariablesHepsin& v) : Form(app, U"intro"), v(v) {
    style = WindowStyle::Ordinary;
    caption = U"intro";
    windowWidth = 240;
    windowHeight = 180;
}

void Intro::Form_Activate() {
    app().show(U"accueil");
    app().unload(*this);
}

void Intro::Form_Load() {
    remplitTables(v);
}

void Intro::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"accueil");
}

} // namespace hepsin
