// The value editor of Zintor's guided screens: the pupil types only a value, an optional
// "-" and at most three digits; keys that would form an operation get a message.
#pragma once

#include "framework/line_editor.h"

namespace zintor {

// saisitReponse's decision for the key in v.touche (Backspace is U'\b', Enter U'\r').
// lettre: the letter whose key shows aide0, the first hint of the sub-question. Reads and
// writes reponse and longueurNombre. The screen shows the message, verifies, and on redraw
// sets messageAffiche to 0 and redraws the value without " ?".
EditorOutcome editeValeur(VariablesHead& v, const Text& lettre, const Text& aide0);

// A value line holds at most this many characters ("-162" needs four).
inline constexpr int kLongueurMaxValeur = 5;

} // namespace zintor
