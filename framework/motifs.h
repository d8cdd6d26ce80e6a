// The pattern engine of the line-calculation generators: a question is a pattern such as
// "N1-M1xB2" whose pieces are drawn, and its kind is drawn from the band of the score.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "drawing/random.h"
#include "drawing/text.h"

// The pieces of a question: Ni digits 1 to 9, Mi digits 2 to 9, Si signs, Bi blocks
// (index 0 unused).
struct Pieces {
    std::array<Text, 4> n, m, s, b;
};

// The pattern with its pieces put in; other characters are kept.
Text assemble(std::u32string_view motif, const Pieces& o);

// Kinds drawn from a score band: from scoreMin on, one of `nombre` kinds from `premier`.
struct Bande {
    int scoreMin, premier, nombre;
};
// The kind of the highest band the score reaches (the first band below every band).
int tireGenre(int score, std::span<const Bande> bandes, Random& rnd);

enum class Choix {
    Aucun,       // main pattern only
    Tirage,      // one more draw: the alternative when r < p
    Bloc2Negatif // the alternative when the caller says so, no draw
};

struct Motif {
    std::u32string_view principal;
    std::u32string_view alternative = {};
    Choix choix = Choix::Aucun;
    double p = 0;
};

Text choisitMotif(const Motif& motif, const Pieces& o, Random& rnd, bool bloc2Negatif = false);
