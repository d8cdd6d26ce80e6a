// The standard drawings of the exercise screens as functions of a layout, so that a screen
// can draw them elsewhere and with any score. Positions worked out from text widths are whole
// points (halves to the even neighbour).
#pragma once

#include "drawing/form.h"

struct DispositionMessages {
    double centreX = 240; // every drawing is centred on this x
    double bravoY = 280, ellipseBravoY = 292;
    double bulleY = 300, texteBulleY = 290;
    double scoreHaut = 320, scoreBas = 350, texteScoreY = 326;
    double aideGauche = 40, aideHaut = 253, aideDroite = 440, aideBas = 313;
    double trompesX = 180, trompesY = 260, texteAideY = 290;
    double bandeHaut = 240, bandeBas = 350;
};

// The template's layout: messages centred on x 240, band from y 240 to 350.
inline constexpr DispositionMessages kDispositionModele{};
// The algebra layouts': "Bravo" at y 250, the bubble at 270, the score box from y 290 to 320,
// band from y 220 to 320.
inline constexpr DispositionMessages kDispositionAlgebre{.bravoY = 250,
                                                         .ellipseBravoY = 262,
                                                         .bulleY = 280,
                                                         .texteBulleY = 270,
                                                         .scoreHaut = 290,
                                                         .scoreBas = 320,
                                                         .texteScoreY = 296,
                                                         .bandeHaut = 220,
                                                         .bandeBas = 320};

// Half the width of a text in the current font, in whole points.
long long demiLargeur(const Form& f, const Text& texte);

// The "Bravo" ellipse with "Bravo" in white; returns where the text starts (its x, y).
struct Position {
    long long x, y;
};
Position dessineBravo(Form& f, const DispositionMessages& d);
// The flat red bubble with the message in white.
void dessineBulle(Form& f, const DispositionMessages& d, const Text& message);
// " Score =" followed by the score with its sign place.
Text texteScore(long long score);
// The red score box with its text in white.
void dessineBoiteScore(Form& f, const DispositionMessages& d, const Text& texte);
// The light cyan hint box: "Tu te trompes, " and the hint centred below it.
void dessineBoiteAide(Form& f, const DispositionMessages& d, const Text& aide);
// Paints the message band white: bubble, hint box, "Bravo" and score box.
void effaceBande(Form& f, const DispositionMessages& d);

// The picture of the keyboard's top left with a red arrow on the "²" key, « La touche
// carrée », 377 x 169 pixels; registered once.
inline const Picture kToucheCarree = "touche carrée";
void enregistreToucheCarree();
// The hidden, borderless picture box "touchecarrée" showing it, 2535 twips high.
PictureBox& ajouteToucheCarree(Form& f, double gaucheTwips, double hautTwips, double largeurTwips);
