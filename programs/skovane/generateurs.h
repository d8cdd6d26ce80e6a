// Skovane's questions and answer editors: plain C++, free of any screen.
#pragma once

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/line_editor.h"

namespace skovane {

// A sum of two signed numbers as the screen writes it.
struct Somme {
    int premierNombre = 0, secondNombre = 0, total = 0;
    Text textePremier, texteSecond; // the terms as written
    Text enonce;                    // the question up to " = "
    Text reponseAttendue;
};

// The sum of a and b written with brackets, "( + 5 ) + ( - 3 ) = ", or the short way,
// "- 4 + 7 = ", " 47 - 35 = ".
Somme ecritParentheses(int a, int b);
Somme ecritCourte(int a, int b);

// "( + 5 ) + ( - 3 ) = ": terms from -9 to 9, never 0; the answer "( + 2 )", "( 0 )".
Somme sommeParentheses(Random& rnd);

// The draws of the short writing: the magnitudes, the signs, and the bound on the total
// (0: none; a sum beyond it is drawn again, both terms).
struct TirageCourt {
    int magnitudeMin, magnitudeMax;
    int borne = 0;
};
inline constexpr TirageCourt kTirageChiffres{1, 9};
inline constexpr TirageCourt kTirageNombres{10, 98, 150};

// "- 4 + 7 = ", " 47 - 35 = ": the first term negative with probability 0.6, the second
// positive with probability 0.5 after a negative first, 0.3 after a positive one; the answer
// "3", "- 12", "0".
Somme sommeCourte(Random& rnd, const TirageCourt& t);

// The editor of the bracketed answer: reponse starts as "( ", takes a sign, then one or two
// digits with no leading zero, or "0" alone; ")", "=" or Enter hand it to the check.
// Backspace is U'\b', Enter U'\r'.
EditorOutcome saisieParentheses(Text& reponse, char32_t touche);

// The editor of the short answer: empty at first, "- " then digits, Backspace empties it;
// "=" or Enter hand it to the check once it holds more than "- ".
EditorOutcome saisieCourte(Text& reponse, char32_t touche);

// The answer as the check compares it: "( - 0" and "( + 0" are "( 0", then " )" closes it;
// "- 0" is "0".
Text reponseFermee(const Text& reponse);
Text reponseCourte(const Text& reponse);

} // namespace skovane
