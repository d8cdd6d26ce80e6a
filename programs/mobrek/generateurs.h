// Mobrek's draws, step editor and step rules: plain C++, free of any screen.
#pragma once

#include <array>

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/line_editor.h"

namespace mobrek {

inline constexpr int kNombreCases = 21; // cell k stands for the value k - 10

// The numbers of the words drawn at these points, first and last.
struct Bande {
    int premier, dernier;
};
Bande bandeMots(int points);

// derniers(1) .. derniers(4): the current word and the three before it (0: none). Shifts them,
// draws a word of the band again while it is one of the three before, and records it.
int tireMot(int points, std::array<int, 5>& derniers, Random& rnd);

// The cells once a word is laid out: the glutton's cell holds " ", each letter a cell of its
// own, drawn in the word's order; the other cells are empty.
struct Plateau {
    int caseGlouton = 0;
    std::array<Text, kNombreCases> cases;
    std::array<int, 32> caseLettre{}; // the cell of letter i (from 0)
};
Plateau placeLettres(const Text& mot, Random& rnd);

// The step editor: a sign, then one or two digits with no leading zero. signe: the sign just
// taken ('+' or '-'; 0: none); retour: Backspace dropped a character.
struct IssuePas : EditorOutcome {
    char32_t signe = 0;
    bool retour = false;
};
IssuePas saisiePas(Text& pas, char32_t touche);

// What a step does.
enum class GenrePas { Sortie, BonneLettre, MauvaiseLettre, CaseVide };
struct Pas {
    GenrePas genre;
    int points;
    const char32_t* message;
};
// contenu: the text of the cell reached (ignored when the step leaves the board).
Pas jugePas(int caseGlouton, int deplacement, const Text& contenu, const Text& lettreSuivante,
            bool oeilUtilise);

} // namespace mobrek
