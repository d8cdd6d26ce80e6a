#include "programs/bostnik/lignes4.h"

#include "programs/bostnik/generateurs.h"

Lignes4::Lignes4(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes4", v, genereQuestionNiveau3) {
    dispositionHaute();
}

void Lignes4::arret_Click() {
    app().show(U"lignes");
}

void Lignes4::sortieEchap() {
    app().show(U"lignes");
}

void Lignes4::sortieFinNiveau() {
    app().show(U"Aurevoir");
}
