// Question generators of Orlume: values of first- and second-degree functions, written
// line by line from the substitution of the value for the letter.
#pragma once

#include <array>

#include "framework/etapes.h"

namespace orlume {

// One question. In ligne: lettre is the small letter of the formula, enonce the formula as
// printed (without "x"), etapes(1) the formula with the value in place of the letter,
// etapes(2) to etapes(5) the lines after the brackets, powers and products steps and the
// value, etapeCourante 0 (the substitution step), titre the banner.
struct QuestionFonction {
    LineQuestion ligne;
    Text nomFonction;           // capital letter naming the function, never ligne.lettre's
    long long valeurLettre = 0; // -9 to 9
    Text aide;                  // hint of the substitution step: "remplace  a  par  (-4)"
};

// The digits and signs a formula is built from (index 0 unused).
struct Operandes {
    std::array<Text, 4> nombres;         // "1" to "9"
    std::array<Text, 4> multiplicateurs; // "2" to "9"
    std::array<Text, 4> signes;          // "+" or "-"
};

// Each reseeds the source from its clock first, and draws the kind again, with the same
// letters, operands and value, while the question could not be typed (tropDeChiffres).
QuestionFonction genereQuestionPremierDegre(int score, Random& rnd);
QuestionFonction genereQuestionSecondDegre(int score, Random& rnd);

// The formula of a kind (1 to 16; 1 to 20), with its multiplication signs and the letter.
Text formulePremierDegre(int genre, const Operandes& o, const Text& lettre);
Text formuleSecondDegre(int genre, const Operandes& o, const Text& lettre);

// What a formula gives for one value of its letter: title, hint, printed question,
// substituted line, expected lines and value.
QuestionFonction questionFonction(const Text& formule, const Text& nomFonction, const Text& lettre,
                                  long long valeur);

} // namespace orlume
