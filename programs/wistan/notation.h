// How an estimate is judged: its relative error, the band it falls in with its points and
// shot, and the help calculated on the operands rounded to one significant digit.
#pragma once

#include <array>

#include "drawing/text.h"

namespace wistan {

struct Bande {
    float borne; // the largest relative error of the band
    int points;
    const char32_t* commentaire;
    int angleMin, angleMax; // the whole number drawn for the shot's direction
    float pente, base;      // the shot's distance from the centre: pente x e + base
    int couleurCible;       // the ring the shot lands in
    int couleurImpact;
    bool aide;
};

// The five bands, from the nearest estimates to the farthest.
const std::array<Bande, 5>& bandes();
// The band of a relative error e from 0 to 1, its upper bound included.
const Bande& bandeDe(float e);

// 1 - the ratio of the estimate to the result, the ratio inverted when above 1, in single
// precision: an estimate k times too large or too small has the same error.
float ecartRelatif(float estimation, float resultatExact);

// The help: the calculation done on the operands rounded to one significant digit; a division
// shows its rounded divisor d' and quotient q', the dividend being d' x q'.
struct Aide {
    float arrondi1 = 0, arrondi2 = 0, resultatArrondi = 0;
    Text texteArrondi1, texteArrondi2, texteResultatArrondi;
    Text texte; // as the bubble shows it
};
Aide calculeAide(int typeOperation, float operande1, float operande2);

} // namespace wistan
