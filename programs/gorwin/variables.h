// Gorwin's program variables, shared by its two screens.
#pragma once

#include "drawing/text.h"
#include "framework/clamped.h"

namespace gorwin {

struct VariablesGorwin {
    Text touche;          // the character of the last key press
    Text reponse;         // digits and at most one "." , at most 7 characters
    Text reponseAffichee; // reponse with "," for "."
    Text solution;        // the signed text of the hidden number, for the give-up
    Int16 numeroEssai;
    Int16 nbPoints;
    float instant = 0; // clock reading of the waits

    template <class V> void visit(V& v) {
        v("touche", touche);
        v("reponse", reponse);
        v("reponseAffichee", reponseAffichee);
        v("solution", solution);
        v("numeroEssai", numeroEssai);
        v("nbPoints", nbPoints);
        v("instant", instant);
    }
};

} // namespace gorwin
