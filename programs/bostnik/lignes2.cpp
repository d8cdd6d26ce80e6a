#include "programs/bostnik/lignes2.h"

#include "programs/bostnik/generateurs.h"

Lignes2::Lignes2(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes2", v, genereQuestionNiveau1) {}

void Lignes2::arret_Click() {
    app().show(U"lignes");
}

void Lignes2::sortieEchap() {
    app().unload(*this);
    app().show(U"lignes");
}

void Lignes2::sortieFinNiveau() {
    app().unload(*this);
    app().show(U"lignes");
}
