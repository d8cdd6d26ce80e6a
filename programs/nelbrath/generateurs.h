// Question generators of Nelbrath's identities and general-case screens: pure functions of the
// score and a random source. Each reseeds the source from its clock first.
#pragma once

#include "framework/question_algebre.h"

namespace nelbrath {

// algebre2: one remarkable identity, ( T1 ± T2 ) ² or ( T1 ± T2 ) ( T1 ∓ T2 ).
struct QuestionIdentite {
    // morceaux 1 to 3 the terms and the sign of the first factor as written, 4 the sign of
    // the second factor, 5 to 8 the expanded result, 9 and 10 the identity in A and B, 11 and
    // 12 A and B as squared; valeurs 3 the other identity used, 4 the double product
    // forgotten (square), 5 the sign of B² wrong (product), all at 2.
    QuestionAlgebre question;
    int typeIdentite = 1; // 1 a square, 2 a product of a sum and a difference
};

struct TirageIdentite {
    Text lettre;
    int typeIdentite = 1;
    int a = 1;          // the letter's coefficient, unsigned
    int b = 1;          // the constant, unsigned
    bool moins = false; // the sign between the terms of the first factor
    bool lettreDabord = true;
};

TirageIdentite tireIdentite(int score, Random& rnd);
QuestionIdentite construitIdentite(const TirageIdentite& t);
QuestionIdentite genereIdentite(int score, Random& rnd);

// algebre3: two parts joined by " +" or " -", each held as ( a L ± b ) ( c L ± d ).
enum class GenrePartie {
    Binome,          // a L ± b, without brackets (first part only)
    Multiple,        // d ( a L ± b )
    Monome,          // c L ( a L ± b )
    TermeCarre,      // ( b ± a L ² )
    Carre,           // ( a L ± b ) ²
    SommeDifference, // ( a L ± b ) ( a L ∓ b )
    Produit,         // ( a L ± b ) ( c L ± d )
    ProduitRenverse, // ( a L ± b ) ( d ± c L )
};

// A part as drawn: a, b, c, d unsigned; the kind replaces c and d where it fixes them.
struct PartieTiree {
    GenrePartie genre = GenrePartie::Binome;
    int a = 1, b = 1, c = 1, d = 1;
    bool moins1 = false; // the sign inside the first binomial
    bool moins2 = false; // the sign inside the second
    bool lettreDabord = true;
};

struct TirageCasGeneral {
    Text lettre;
    PartieTiree premiere;
    bool soustraction = false;
    PartieTiree seconde;
};

struct QuestionCasGeneral {
    // morceaux 1 the expanded line, 2 the reduced line; valeurs 3 to 14 the values at 2 of
    // sign errors on the second part; nbCarresAttendus the "²" of the expanded line.
    QuestionAlgebre question;
    int contientIdentite = 0; // a part is a square or a product of a sum and a difference
    Text signeEntreParties;   // " +" or " -"
};

// One draw, whatever the length of its expanded line.
TirageCasGeneral tireCasGeneral(int score, Random& rnd);
QuestionCasGeneral construitCasGeneral(const TirageCasGeneral& t);
// Draws again until the expanded line holds at most 50 characters.
QuestionCasGeneral genereCasGeneral(int score, Random& rnd);

inline constexpr size_t longueurMaxDeveloppe = 50;

} // namespace nelbrath
