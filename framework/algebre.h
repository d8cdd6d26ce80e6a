// The algebra screens' own reading of a line: the editor that keeps a blank after every
// typed character, the typed line as evaluator text, and the check by values at the letter
// = 0, 1, 2. Plain C++, shared by every algebra program.
#pragma once

#include "drawing/text.h"
#include "framework/line_editor.h"
#include "framework/variables.h"

inline constexpr TextView kMessageMultiplie =
    U"On n'utilise pas le signe multiplié dans une formule";

// What an algebra editor varies from screen to screen.
struct ReglesEditeurAlgebre {
    // Characters of reponse (typed characters and their blanks) past which only Backspace,
    // Enter and "=" are taken.
    int longueurMax = 30;
    // Brackets typed (the two-attempt family); otherwise "(" only shows messageParenthese.
    bool parentheses = false;
    // The key "²", after the letter (and after ")" when brackets are typed).
    bool carre = true;
    Text messageParenthese = U" Tu dois supprimer les parenthèses ";
    Text messageMultiplie = Text(kMessageMultiplie);
    // A minus after a sign: refused silently when empty, else refused with this message.
    Text messageSignes = Text();
    // A digit after the letter is refused; with this set, a bubble shows how to write the term.
    bool messageLettreChiffre = false;
};

inline constexpr TextView kMessageFermeParentheses = U" ferme toutes tes parenthèses";

// saisitReponse of the algebra screens for the key in v.touche (Backspace U'\b', Enter U'\r'):
// reads and writes reponse (each character followed by one blank), longueurNombre,
// nbOuvrantes, nbFermantes and messageAffiche. The screen shows the message, checks the line,
// or redraws it followed by " ?".
EditorOutcome editeLigneAlgebre(VariablesHead& v, const ReglesEditeurAlgebre& r);

// A typed line (or a question text) as evaluator text: blanks and a trailing "=" dropped, "x"
// put where a product is implicit (a digit or ")" before the letter; a digit, ")" or the
// letter before "(").
Text expressionAlgebre(TextView ligne, TextView lettre);

// The line in reponse evaluated at valeurLettre = 0, 1, 2 against valeurs(0..2). Leaves
// resultat, nbTermes, zeroInutile and unInutile as for the letter = 2. A line that leaves
// the evaluator's widths is wrong at that value.
struct ControleValeurs {
    int fausses = 0; // values that differ, 0 to 3
    bool horsLimites = false;
    bool juste() const { return fausses == 0; }
};
ControleValeurs controleValeurs(AlgebraVariables& v);
