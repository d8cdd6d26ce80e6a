// The product of two binomials ( a L ± b ) ( c L ± d ), each bracket written letter term first
// or constant first: Quillot's and Nelbrath's algebr31.
#pragma once

#include "framework/question_algebre.h"

// morceaux 1 to 6 the terms and signs of the brackets, 7 to 10 the four products in the
// written order (the correction line is 7 & 5 & 8 & 2 & 9 & signeConstante & 10), 11 the
// reduced line, 12 the forgotten-square hint; valeurs 3 to 6 the values at 2 with the sign of
// one product wrong. Reseeds the source from its clock first.
QuestionAlgebre genereProduitBinomes(int score, Random& rnd);

// The drawn quantities, from which the generator builds its question (the tests build known
// ones).
struct TirageProduit {
    Text lettre;
    int a = 1, b = 1, c = 1, d = 1; // unsigned
    bool moins1 = false;            // the signs inside the brackets
    bool moins2 = false;
    int mode = 1; // 1 to 4: which bracket is written constant first (2: the first, 3: the
                  // second, 4: both)
};

QuestionAlgebre construitProduitBinomes(const TirageProduit& t);
