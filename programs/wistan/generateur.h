// Wistan's questions: a sum, a difference, a product or a quotient of large whole numbers,
// drawn by family and score, and the texts the numbers are shown with.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/clamped.h"

namespace wistan {

enum TypeOperation { Addition = 1, Multiplication = 2, Division = 3, Soustraction = 4 };

// Elements 1 to 3: additions and subtractions, multiplications, divisions; 1 when chosen.
using Familles = std::array<Int16, 4>;

struct Question {
    Int16 typeOperation;
    Int16 nbOperations;                 // families chosen
    Int16 premiereOperation;            // the lowest family chosen
    float operande1 = 0, operande2 = 0; // a division's dividend and divisor
    float resultatExact = 0;            // a division's quotient
    Text texteOperande1, texteOperande2;
    // A subtraction's operands rounded to one significant digit, as the redraw last compared
    // them; 0 for the other operations.
    float arrondi1 = 0, arrondi2 = 0;
    Text enonce;
    Int16 decalageCalcul; // the question's shift to the right for the blanks in its numbers
};

// A question of one of the chosen families (at least one) at score s. Every operand, result
// and dividend is a whole number below ten million, held exactly.
Question genereOperation(int score, const Familles& choisies, Random& rnd);

// x > 0 rounded to one significant digit: 348 gives 300, 350 gives 400, 9 999 gives 10 000.
float arrondiUnChiffre(float x);

// t with a blank before its last three characters when it is longer than three.
Text texteGroupe(TextView t);
// texteGroupe, then one more blank before the last seven characters when longer than seven.
Text texteDeuxPas(TextView t);
// The two-step grouped signed text of x: 123 gives "  123", 10 000 000 " 10 000 000".
Text texteSigneGroupe(float x);

} // namespace wistan
