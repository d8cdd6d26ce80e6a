// Question generators of Tuvasil's four exercise screens: pure functions of the score and a
// random source. Each genere* reseeds the source from its clock first; the screens that throw
// away a question too wide or too long call the *Etroits / *Courts loop instead. construit*
// builds the same question from the draws it is given, in the order genere* makes them.
#pragma once

#include <functional>

#include "framework/question_algebre.h"

namespace tuvasil {

// One uniform draw in [0, 1): rnd.next() in play, a scripted list in the tests.
using TirageAleatoire = std::function<double()>;

// The width of a question in points, in Times New Roman 20, the font the screens print the
// question in. The screen measures it on its form.
using LargeurTexte = std::function<double(const Text&)>;

// Tuvasil2 and Tuvasil4 draw again a question this wide or wider.
inline constexpr double largeurMaxQuestion = 460;
// Tuvasil1 draws again a question of this many characters or more.
inline constexpr size_t longueurMaxProduits = 27;
// A redraw loop stops after this many draws and keeps the narrowest (shortest) question met,
// so that it ends even under a measure that no question meets.
inline constexpr int tiragesMaxQuestion = 100;

// Tuvasil31: ( A ) ± ( B ), two binomials in one letter; below 3 points always " -". morceaux
// 1 to 8 the pieces of the question, 9 the line without brackets, 10 the reduced line;
// valeurs 3 to 5 the values at 2 of three sign errors on the second bracket.
QuestionAlgebre genereParentheses(int score, Random& rnd);
QuestionAlgebre construitParentheses(int score, const TirageAleatoire& r);

// Tuvasil2: a sum of like terms, harder with the score (two letter terms to 5 points, then four
// and six terms, half of them constants). morceaux 7 the coefficient sum of the hint (scores 0
// to 5), 8 the intermediate correction line or empty, 9 the reduced line.
QuestionAlgebre genereTermesSemblables(int score, Random& rnd);
QuestionAlgebre construitTermesSemblables(int score, const TirageAleatoire& r);
// Draws until the question is narrower than largeurMaxQuestion.
QuestionAlgebre genereTermesSemblablesEtroits(int score, Random& rnd, const LargeurTexte& largeur);

// Tuvasil1 prints the hint of a first failure that its generator prepares.
struct QuestionProduits {
    QuestionAlgebre question;
    Text texteMessage;
};

inline void chargeQuestion(AlgebraVariables& v, const QuestionProduits& q) {
    chargeQuestion(v, q.question);
    v.texteMessage = q.texteMessage;
}

// Tuvasil1: a product of a number and the letter written without "x" (one kind per score to
// 5), then from 6 points a product plus a constant, or a sum of two terms worth ± the letter.
// morceaux 10 the products written out with every "x", or empty; 11 the reduced answer.
QuestionProduits genereProduits(int score, Random& rnd);
QuestionProduits construitProduits(int score, const TirageAleatoire& r);
// Draws until the question is shorter than longueurMaxProduits characters.
QuestionProduits genereProduitsCourts(int score, Random& rnd);

// Tuvasil4: products giving a square (one kind per score to 5), then from 6 points a constant,
// a letter term and a square term in any order. morceaux 7 the square reminder of the
// missing-square hint, 8 the products written out or empty, 9 the reduced answer.
QuestionAlgebre genereCarres(int score, Random& rnd);
QuestionAlgebre construitCarres(int score, const TirageAleatoire& r);
// Draws until the question is narrower than largeurMaxQuestion.
QuestionAlgebre genereCarresEtroits(int score, Random& rnd, const LargeurTexte& largeur);

} // namespace tuvasil
