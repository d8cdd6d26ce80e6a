// Kestrum's questions, free of any screen: the multiplication line, the draws of the training
// and record runs, the training's bilan and the blink's steps.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/clamped.h"

namespace kestrum {

// Digit k written k times: the second factor of a training question, both factors of a record
// question.
inline constexpr char32_t kPoids[] = U"122333444455555666666777777788888888999999999";

// The multiplication line of a question of kind choix (1 or 2: the product asked, 3: the second
// factor, 4: the first) with the digits typed so far.
struct LigneQuestion {
    Text calcul;
    float bonnereponse;
    Text ligne;
};
LigneQuestion ligneQuestion(float choix, float a, float b, const Text& reponse);
// The line left by a wrong answer: a one-digit product loses its " ?".
Text ligneFausse(float choix, const LigneQuestion& q, const Text& reponse);
// Digits allowed: two for a product, one for a factor.
float chiffresMax(float choix);

// The digits of the ticked tables, each table k written k times, in increasing order;
// tablesChoisies(k) is 1 when table k is ticked.
Text tirageTables(const std::array<float, 10>& tablesChoisies);

struct QuestionTiree {
    float choix, a, b;
};
// A training question: its kind (no first factor asked when one table alone is ticked), a from
// tirage (never empty), b from the weighted digits, drawn again while their product is the last
// one.
QuestionTiree questionEntrainement(const Text& tirage, float nbTables, float derniercalcul,
                                   Random& rnd);
// A record question: both factors from the weighted digits.
QuestionTiree questionRecord(float derniercalcul, Random& rnd);

// The training's error grid: cell (x, y) holds minus the wrong answers to x × y; row and
// column 0 get the totals.
using Grille = std::array<std::array<float, 10>, 10>;
struct Bilan {
    Int16 mintable, mincalcul;
    Int16 c; // kept as it was when no table total is below -1
    float a, b;
};
void etablitBilan(Grille& grille, Bilan& bilan);
// The bilan of a run not all right: the table to rework when its total is -2 or lower ("la
// table des " after a right last answer, "la table de " after a wrong one), else the product
// with the most wrong answers.
Text texteBilan(const Bilan& bilan, bool derniereJuste);

// What a tick of a blink does with the counter's new value.
enum class Clignote { Rien, Cache, Montre, Suite };
Clignote etapeClignotement(float compteur);

} // namespace kestrum
