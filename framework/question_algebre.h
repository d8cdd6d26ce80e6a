// What an algebra question generator hands to its screen: the question, the values that check
// an answer by value, and the pieces of the correction. Plain C++, shared by every algebra
// program.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/tirages.h"
#include "framework/variables.h"

struct QuestionAlgebre {
    Text lettre; // the variable of the expression
    Text enonce; // the question as printed, every token preceded by one blank
    // 0 to 2: the expected values at lettre = 0, 1, 2; from 3: typical wrong values at 2.
    std::array<int, 15> valeurs{};
    // Pieces of the question and of the correction lines; which index holds what is each
    // generator's own (index 0 unused).
    std::array<Text, 13> morceaux;
    int nbTermesAttendus = 0; // terms of the fully reduced answer
    int nbCarresAttendus = 0; // "²" an answer must hold, where a generator sets it
    // The one-attempt products layout: the sign written before the constant product of the
    // four-term correction line.
    Text signeConstante;
};

// The block keeps no element of an earlier question: a screen must not read pieces that its
// own generator leaves unset.
inline void chargeQuestion(AlgebraVariables& v, const QuestionAlgebre& q) {
    v.lettre = q.lettre;
    v.enonce = q.enonce;
    for (size_t i = 0; i < q.valeurs.size(); ++i)
        v.valeurs[i] = q.valeurs[i];
    v.morceaux = q.morceaux;
    v.nbTermesAttendus = q.nbTermesAttendus;
    v.nbCarresAttendus = q.nbCarresAttendus;
}

// The letters of the algebra questions: never "x", the multiplication sign.
inline constexpr TextView lettresAlgebre = U"abcdehjkmnprstuvwz";

inline Text tireLettreAlgebre(Random& rnd) {
    return Text(1,
                lettresAlgebre[entierEntre(rnd, 0, static_cast<int>(lettresAlgebre.size()) - 1)]);
}

// A number as the questions print it: preceded by a blank, or by its minus sign.
inline Text nombre(long long n) {
    return num::signedText(static_cast<double>(n));
}

// The operator between two terms.
inline Text signe(bool moins) {
    return moins ? U" -" : U" +";
}

// A coefficient in front of the letter: its number text, or nothing for 1.
inline Text coefficient(long long n) {
    return n > 1 ? num::signedText(static_cast<double>(n)) : Text();
}

// The reduced line of an answer of degree 2 at most, read off valeurs(0..2): square term,
// letter term, then the constant; " 0" (one term) when all three are 0.
struct ReduiteAlgebre {
    Text texte;
    int termes = 0;
};
ReduiteAlgebre reduiteDesValeurs(const QuestionAlgebre& q);
