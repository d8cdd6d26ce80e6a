// The line editor of the exercise screens: which key may extend the typed line, and how.
// The screen draws; this decides.
#pragma once

#include "drawing/text.h"
#include "framework/variables.h"

// What the screen must do after the editor has taken a key.
struct EditorOutcome {
    Text message;        // a message to show in the bubble (empty: none)
    bool verify = false; // the line is finished: hand it to the check
    bool redraw = false; // redraw the line followed by " ?"
};

// saisitReponse's decision for the key in v.touche (Backspace is U'\b', Enter U'\r').
// Reads and writes reponse, nbOuvrantes, nbFermantes, longueurNombre; reads etapeCourante,
// lettre and aide0 (the hint of step 0). With carres, the key "²" is taken at the steps
// before the products. Enter or "=" on a finished line while a message is
// shown only sets messageAffiche back to 0. The screen then shows the message (which sets
// messageAffiche), and on redraw sets messageAffiche to 0 and redraws the line.
EditorOutcome editeLigne(VariablesHead& v, const Text& aide0, bool carres = false);

inline constexpr int kLongueurMaxLigne = 38;
inline constexpr int kChiffresMax = 3;
