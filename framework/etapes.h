// The common last stage of the line-calculation generators: the expected value and the
// line expected after each calculation step.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"

// A generated line-calculation question, as the exercise screen takes it over.
struct LineQuestion {
    Text lettre; // capital letter naming the expression
    Text enonce; // the question, expression text without blanks
    long long valeurAttendue = 0;
    std::array<Text, 13> etapes; // 1 brackets, 2 powers, 3 products, 4 final value
    int etapeCourante = 1;       // 1, or 2 when the question has no bracket
    Text titre;                  // the title banner
    // Function-value screens: the value of the letter, the hint of step 0 and the capital
    // naming the function.
    long long valeurLettre = 0;
    Text aide0;
    Text nomFonction;
};

// construitEtapes: fills enonce, valeurAttendue, etapes 1 to 4 from the assembled question,
// and sets etapeCourante to 2 when the question holds no "(" (leaves it otherwise).
void construitEtapes(LineQuestion& q, TextView question);

// True when the final value or any number of the question or of an expected line has four
// digits or more: the editors accept three digits, so such a question cannot be answered.
bool tropDeChiffres(const LineQuestion& q);

// True when the text holds a number of four digits or more.
bool aQuatreChiffres(TextView texte);
// True when the text's value is negative (no letter).
bool negatif(TextView texte);

// Letter naming the expression: one of "ABCDEFGHJKLMNPRSTUVWXYZ".
Text tireLettre(Random& rnd);
// A digit "1" to "9", a digit "2" to "9", a sign that is "-" with probability p.
Text chiffre1a9(Random& rnd);
Text chiffre2a9(Random& rnd);
Text signeAuHasard(Random& rnd, double p);
