#include "programs/bostnik/lignes4.h"

#include "programs/bostnik/generateurs.h"

namespace bostnik {

namespace {
// Nothing unloads level 3; its end leads to the goodbye screen.
ReglesExercice reglesEcran() {
    ReglesExercice r;
    r.arret = {false, U"", U"lignes"};
    r.echap = {false, U"", U"lignes"};
    r.finNiveau = {false, U"", U"Aurevoir"};
    return r;
}
} // namespace

Lignes4::Lignes4(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes4", v, genereQuestionNiveau3, reglesEcran()) {
    dispositionHaute();
}

} // namespace bostnik
