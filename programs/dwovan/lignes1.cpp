#include "programs/dwovan/lignes1.h"

#include "programs/dwovan/generateur.h"

namespace dwovan {

namespace {
// Every exit leads to the goodbye screen; the stop arrow leaves this screen loaded under it.
ReglesExercice reglesEcran() {
    ReglesExercice r;
    r.aides = {U"effectue d'abord les opérations entre parenthèses",
               U"calcule d'abord les puissances", U"effectue d'abord les multiplications",
               U"je termine le calcul"};
    r.arret = {false, U"", U"Aurevoir"};
    r.echap = {false, U"lignes1", U"Aurevoir"};
    r.finNiveau = {false, U"", U"Aurevoir"};
    return r;
}
} // namespace

Lignes1::Lignes1(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes1", v, genereQuestionPriorites, reglesEcran()) {
    dispositionHaute();
}

} // namespace dwovan
