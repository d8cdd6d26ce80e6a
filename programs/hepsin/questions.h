// The questions of both parts, the answer editor and the scoring of an estimate: plain C++.
#pragma once

#include "drawing/random.h"
#include "drawing/text.h"

namespace hepsin {

struct Angle {
    int mesure, premierCote, secondCote;
    bool libre; // drawn from 4 to 180, whatever the score
};

// Part 1, after reseeding: by the score until a free measure has been drawn (anglesLibres),
// then 4 to 180; the first side a multiple of 30.
Angle genereAngleMesure(int nbPoints, bool anglesLibres, Random& rnd);
// Part 2, after reseeding: 4 to 180 whatever the score, the first side a multiple of 15.
Angle genereAngleEstimation(int nbPoints, Random& rnd);

// Each digit of n after a blank: 45 gives " 4 5".
Text texteEspace(int n);
// The number the typed digits make (0: none).
int valeurChiffres(const Text& reponse);

// Messages of the answer editor.
inline constexpr char32_t kQuelleMesure[] = U"  Quelle est la mesure de l'angle rouge ?  ";
inline constexpr char32_t kAppuieEntree[] = U"  Appuie sur ENTREE, si tu veux valider ta réponse  ";

// A key other than Enter and Esc on an open answer: a digit (at most three, no first 0) or
// Backspace edits it; any other key leaves it and asks for the answer or for Enter.
struct Saisie {
    Text reponse;
    Text message; // empty: none
};
Saisie saisitTouche(const Text& reponse, char32_t touche);

// The score after an estimate of an angle, and the verdict.
struct Note {
    int nbPoints;
    Text message;
};
Note noteEstimation(int nbPoints, int valeur, int mesure);

} // namespace hepsin
