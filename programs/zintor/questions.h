// Exercises of Zintor's two guided value screens, Pradvin and intro: the draw of a new
// exercise and construitExpression, as pure functions of their inputs.
//
// Use on a screen: when a new exercise starts, copy the fields of tireExerciceCalculMental (or
// tireExerciceIntro) into the screen's fields and titre; for each sub-question n, copy
// the fields of construitExpression(exercice, n) into expressions(n), nbEtapes, etapes,
// aidesCalcul and valeurAttendue, and set etapeMontree to 0.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"

namespace zintor {

// The letters of both screens: 23 capitals, without I, O and X.
inline constexpr std::u32string_view lettresValeurs = U"ABCDEFGHJKLMNPQRSTUVWYZ";

// A new exercise of the mental calculation screen, Pradvin.
struct ExerciceCalculMental {
    Text lettre1, lettre2;                // always different
    int rangLettre1 = 1, rangLettre2 = 2; // their positions, 1 to 23, in lettresValeurs
    int valeur1 = 1, valeur2 = 1;         // never 0
    Text texteValeur1, texteValeur2;      // as in the expected lines: "3", "(- 2)"
    Text operateur = U" + ";              // " + " or " - "
    int signe = 1;                        // 1 for " + ", -1 for " - "
    Text titre;                           // "  Calcule  pour  A = 3 et B = - 2"
};

// nbPoints: the screen's score, 0 to 9. Reseeds rnd from its clock first. Values 1 to 9
// up to 3 points, -9 to 9 (never 0) from 4; " - " only from 3 points, one time in two.
ExerciceCalculMental tireExerciceCalculMental(int nbPoints, Random& rnd);

// A new exercise of intro.
struct ExerciceIntro {
    Text lettreIntro;
    int valeurLettre = 0;
    Text texteValeur; // as in the expected lines: "3", "(- 2)"
    Text titre;       // "  Calcule  pour  A = - 2"
};

// nbReussites: the score, 0 to 9; the value follows it (3-6, 7-9, 2, 0, 1, -5 to -3,
// -7 or -6, -9 or -8, -1, -2). Reseeds rnd from its clock first.
ExerciceIntro tireExerciceIntro(int nbReussites, Random& rnd);

// One sub-question and its guided correction.
struct SousQuestion {
    Text expression;                 // expressions(n), as printed, blanks included
    int nbEtapes = 3;                // lines of the guided correction: 2 or 3
    std::array<Text, 4> etapes;      // 1 to nbEtapes: the lines revealed one by one
    std::array<Text, 3> aidesCalcul; // 0 to nbEtapes - 1: the hint after that many lines
    long long valeurAttendue = 0;    // the value of etapes(nbEtapes)
};

// n: the sub-question, 1 to 3 (numeroQuestion on Pradvin, etapeCourante on intro).
SousQuestion construitExpression(const ExerciceCalculMental& e, int n);
SousQuestion construitExpression(const ExerciceIntro& e, int n);

} // namespace zintor
