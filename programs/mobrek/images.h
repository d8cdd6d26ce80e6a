// Mobrek's pictures: the glutton's four poses, the eye and the rules' two illustrations.
#pragma once

#include "drawing/controls.h"

namespace mobrek {

inline const Picture kGoblRepos = "mobrek-glouton-repos";   // at rest and after a step right
inline const Picture kGoblGauche = "mobrek-glouton-gauche"; // after a step left
inline const Picture kGoblPlus = "mobrek-glouton-plus";     // "+" typed
inline const Picture kGoblMoins = "mobrek-glouton-moins";   // "-" typed
inline const Picture kOeil = "mobrek-oeil";
inline const Picture kIllustration = "mobrek-illustration";
inline const Picture kExemple = "mobrek-exemple";

// Registers them once.
void enregistreImages();

} // namespace mobrek
