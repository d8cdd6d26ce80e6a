// The conversion questions: a quantity of at most two significant digits N, converted between
// two units of one family. Plain C++, free of any screen.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"
#include "programs/jolbek/variables.h"

namespace jolbek {

enum class Variante { Jolbek1, Jolbek2, Jolbek3 };

// The families of units, numbered as the symbol table numbers them.
enum Famille { Capacites = 1, Masses, Longueurs, Aires, Volumes, VolumesCapacites };

// The symbols at famille x 15 + column; every other cell empty. Jolbek1 and Jolbek2 have no
// volumes: their table holds families 1 to 4 only.
std::array<Text, kTailleSymboles> tableSymboles(Variante variante);

// x of the table's right reference: column c is centred at xTableau - 30 c.
int xTableau(int famille);

// The family a menu draws.
int familleDuMenu(Variante variante, int menu, Random& rnd);

struct Question {
    int famille = 0;
    int xTableau = 0;
    int nombreTire = 0;    // N
    int uniteDonnee = 0;   // u, the column of the given unit
    int rangUnites = 0;    // r, the column of N's units digit
    int uniteCherchee = 0; // t, the column of the target unit
    int cube = 0;          // 1: the given unit is a volume; 2: the target unit is
    Text enonce;           // N x 10^(r - u) as shown, a blank, the given symbol
    Text symboleCible;     // the target symbol and a blank
    Text reponseAttendue;  // N x 10^(r - t), plain, "." as the point
};

// Reseeds the source, then draws a question of the menu.
Question genereQuestion(Variante variante, int menu, Random& rnd);

// n x 10^exposant as plain decimal text: "." as the point, no zero before a leading point,
// no exponent. n has no trailing zero.
Text texteDecimal(int n, int exposant);

} // namespace jolbek
