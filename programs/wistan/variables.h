// The block of program variables shared by Wistan's screens.
#pragma once

#include <array>

#include "drawing/text.h"
#include "framework/clamped.h"

namespace wistan {

struct VariablesWistan {
    Text touche;       // the key just typed
    Text texteMessage; // the score text
    Int16 chronoActif; // 1 while the question's seconds are counted
    Text reponse;      // the digits typed
    Int16 nbPoints;
    // 1..3: additions and subtractions, multiplications, divisions; 1 when chosen.
    std::array<Int16, 4> operationsChoisies{};

    template <class V> void visit(V& v) {
        v("touche", touche);
        v("texteMessage", texteMessage);
        v("chronoActif", chronoActif);
        v("reponse", reponse);
        v("nbPoints", nbPoints);
        v("operationsChoisies", operationsChoisies);
    }
};

} // namespace wistan
