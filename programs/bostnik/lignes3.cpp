#include "programs/bostnik/lignes3.h"

#include "programs/bostnik/generateurs.h"

namespace bostnik {

namespace {
// Esc unloads level 3, not this screen: level 2 keeps its score.
ReglesExercice reglesEcran() {
    ReglesExercice r;
    r.arret = {false, U"", U"lignes"};
    r.echap = {false, U"lignes4", U"lignes"};
    r.finNiveau = {false, U"lignes3", U"lignes"};
    return r;
}
} // namespace

Lignes3::Lignes3(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes3", v, genereQuestionNiveau2, reglesEcran()) {}

} // namespace bostnik
