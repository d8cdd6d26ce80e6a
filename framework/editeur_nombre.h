// The editor of an answer typed as a number: which key goes into the answer, and what the screen
// does next. The screen draws; this decides.
#pragma once

#include "framework/line_editor.h"

enum class ZeroEnTete {
    Permis, // "0" may start the answer, and digits follow it
    Refuse, // a first "0" is ignored
    Seul,   // "0" may be typed first, but then no digit follows it
};

struct ReglesNombre {
    int longueurMax = 4; // characters of the answer, the decimal point included
    ZeroEnTete zero = ZeroEnTete::Permis;
    // "," and "." are both taken, once, and stored as "."; never first. An answer that ends with
    // it is not handed to the check.
    bool decimale = false;
    bool effaceTout = false;               // Backspace empties the answer, not its last character
    TextView touchesVerification = U"\r="; // keys that hand a non-empty answer to the check
    bool bloque = false;                   // every key is ignored: no question is open
};

// The answer after the key, and what the screen does: verify (the answer goes to the check,
// without redraw) or redraw the answer. The editor itself shows no message.
struct EditionNombre : EditorOutcome {
    Text ligne;
};

// Backspace is U'\b'.
EditionNombre editeNombre(const Text& ligne, char32_t touche, const ReglesNombre& regles);
