#include "programs/bostnik/lignes2.h"

#include "programs/bostnik/generateurs.h"

namespace bostnik {

namespace {
ReglesExercice reglesEcran() {
    ReglesExercice r;
    r.arret = {false, U"", U"lignes"};
    r.echap = {false, U"lignes2", U"lignes"};
    r.finNiveau = {false, U"lignes2", U"lignes"};
    return r;
}
} // namespace

Lignes2::Lignes2(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes2", v, genereQuestionNiveau1, reglesEcran()) {}

} // namespace bostnik
