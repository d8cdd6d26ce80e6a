#include "programs/bostnik/lignes3.h"

#include "programs/bostnik/generateurs.h"

Lignes3::Lignes3(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes3", v, genereQuestionNiveau2) {}

void Lignes3::arret_Click() {
    app().show(U"lignes");
}

void Lignes3::sortieEchap() {
    app().unload(U"lignes4");
    app().show(U"lignes");
}

void Lignes3::sortieFinNiveau() {
    app().unload(*this);
    app().show(U"lignes");
}
