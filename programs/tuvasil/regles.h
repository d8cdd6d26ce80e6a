// What Tuvasil's four exercise screens share on top of their layout.
#pragma once

#include "framework/ecran_algebre.h"
#include "programs/tuvasil/generateurs.h"

namespace tuvasil {

// The title "  Réduis  ", the bubble centred on x 240, the home screen unloaded and the score
// 0 at Load, and FIN at 10 points with the score left for FIN to reset.
void reglesTuvasil(ReglesAlgebre& r);

// The hint of the last failed attempt of the two-attempt screens.
inline constexpr char32_t kJeTeDonneLaCorrection[] =
    U"                    je te donne la correction";
inline constexpr char32_t kAutreEssai[] = U"                  tu as le droit à un autre essai ";

// The width of a question in the font the screens print it in.
LargeurTexte largeurQuestion(Form& f);

} // namespace tuvasil
