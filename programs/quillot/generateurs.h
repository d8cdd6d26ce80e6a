// Question generators of Quillot's five exercise screens: pure functions of the score and a
// random source. Each reseeds the source from its clock first.
#pragma once

#include "framework/produit_binomes.h"
#include "framework/question_algebre.h"

namespace quillot {

// algebr11: k ( a L ± b ). morceaux 1 the factor k, 2 to 4 the bracket as written, 5 and 6 the
// two products as written (the correction is 5 & 3 & 6); valeurs 3 the value at 2 with the
// sign of the second product wrong.
QuestionAlgebre genereDeveloppementNombre(int score, Random& rnd);

// algebr21: k L ( a L ± b ). As algebr11, with 1 the factor k L and 7 the forgotten-square
// hint (" 2 a x 3 a = 6 a ²").
QuestionAlgebre genereDeveloppementMonome(int score, Random& rnd);

// algebr12: a first part ± k2 ( p2 L ± q2 ), to expand and reduce. morceaux 1 the expanded
// line, 2 the reduced line; valeurs 3 to 5 the values at 2 of three sign errors on the second
// part.
QuestionAlgebre genereDeveloppeReduit(int score, Random& rnd);

// algebr22: as algebr12, with a factor of the letter in front of either bracket, so that the
// answer may hold a square.
QuestionAlgebre genereDeveloppeReduitCarres(int score, Random& rnd);

// The drawn quantities behind each generator, and how a question is built from them: the
// generators draw them, the tests build known questions.

// k ( a L ± b ) or k L ( a L ± b ), a, b and k unsigned.
struct TirageFacteur {
    Text lettre;
    int k = 2;
    int a = 1;
    int b = 1;
    bool moins = false;       // the sign inside the bracket
    bool lettreDabord = true; // a L ± b rather than b ± a L
};

QuestionAlgebre construitDeveloppementNombre(const TirageFacteur& t);
QuestionAlgebre construitDeveloppementMonome(const TirageFacteur& t);

// One part of a sum: [k] [L] ( p L ± q ), p and q unsigned; a part with p or q 0 is a
// single term and has no inner sign.
struct Partie {
    int k = 1;
    bool facteurLettre = false; // the multiplier carries the letter
    int p = 0;
    int q = 0;
    bool lettreDabord = true;
    bool moins = false;
    bool parentheses = false;
};

struct TirageSomme {
    Text lettre;
    Partie premiere;
    bool soustraction = false; // the operator between the parts
    Partie seconde;
};

// algebr12 and algebr22 share it.
QuestionAlgebre construitSomme(const TirageSomme& t);

} // namespace quillot
