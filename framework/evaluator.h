// The expression evaluator: integers, one letter, "+", "-", "x", brackets and "²".
// A plain core (evaluate, evaluateProduct) and the four procedures that work on a
// program's variables block.
#pragma once

#include "drawing/text.h"
#include "framework/variables.h"

enum class ZeroRule {
    Lines,   // a lone "0" is not a useless zero
    Algebra, // every number that starts with "0" is, a lone "0" included
};

struct EvalOptions {
    Text letter;               // the letter (compared exactly, case included); empty: none
    long long letterValue = 0; // its value
    ZeroRule zeroRule = ZeroRule::Lines;
};

struct EvalResult {
    long long value = 0;      // resultat
    int terms = 1;            // nbTermes of the bracket-free remainder
    bool uselessZero = false; // zeroInutile
    bool uselessOne = false;  // unInutile
    int letters = 0;          // factors equal to the letter met
    bool outOfRange = false;  // a value left the widths of the block: the line is wrong
    Text rewritten;           // the text without brackets that was summed (expressionEnCours)
};

// evalueExpression as a pure function. Never fails, whatever the text.
EvalResult evaluate(TextView text, const EvalOptions& options);

struct ProductResult {
    long long value = 0;
    bool uselessZero = false;
    bool uselessOne = false;
    int letters = 0;
    bool outOfRange = false;
};

// evalueProduit as a pure function: one signed term such as -4x3 or +5.
ProductResult evaluateProduct(TextView term, const EvalOptions& options);

// How a program feeds the evaluator.
enum class EvalInput {
    EnCours, // line programs: expressionEnCours is the input and is rewritten
    CopyIn,  // algebra programs: expression is copied into expressionEnCours first
};

// The procedures on the block. They read lettre and valeurLettre, write resultat, nbTermes,
// zeroInutile, unInutile, nbLettres, the working texts, and horsLimites.
void evalueExpression(VariablesHead& v, EvalInput input = EvalInput::EnCours,
                      ZeroRule rule = ZeroRule::Lines);
void evalueSomme(VariablesHead& v, ZeroRule rule = ZeroRule::Lines);
void evalueProduit(VariablesHead& v, ZeroRule rule = ZeroRule::Lines);
void evalueAtome(VariablesHead& v, ZeroRule rule = ZeroRule::Lines);
