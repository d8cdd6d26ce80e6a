#include "programs/dwovan/lignes1.h"

#include "programs/dwovan/generateur.h"

Lignes1::Lignes1(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes1", v, genereQuestionPriorites) {
    dispositionHaute();
}

std::array<Text, 4> Lignes1::textesAides() const {
    return {U"effectue d'abord les opérations entre parenthèses", U"calcule d'abord les puissances",
            U"effectue d'abord les multiplications", U"je termine le calcul"};
}

void Lignes1::arret_Click() {
    app().show(U"Aurevoir");
}

void Lignes1::sortieEchap() {
    app().unload(*this);
    app().show(U"Aurevoir");
}

void Lignes1::sortieFinNiveau() {
    app().show(U"Aurevoir");
}
