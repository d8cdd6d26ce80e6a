// The exits of an exercise screen, as data.
#pragma once

#include "drawing/app.h"
#include "drawing/text.h"
#include "framework/clamped.h"

// The score set to 0 or not, a screen unloaded (empty: none; the screen's own name unloads
// itself), then a screen shown; in that order.
struct Sortie {
    bool scoreAZero = false;
    Text decharge;
    Text montre;
};

// A screen's exits: the stop arrow, Esc with the arrows shown, and a new question asked at
// scoreFin.
struct SortiesEcran {
    Sortie arret, echap, finNiveau;
    int scoreFin = 10;
};

// Takes the exit on the program's score, whichever variable holds it.
inline void sors(App& app, const Sortie& s, Int16& score) {
    if (s.scoreAZero) score = 0;
    if (!s.decharge.empty()) app.unload(s.decharge);
    app.show(s.montre);
}
