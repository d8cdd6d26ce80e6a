// The standard drawings of the exercise screens as functions of a layout, so that a screen
// can draw them elsewhere and with any score. Positions worked out from text widths are whole
// points (halves to the even neighbour).
#pragma once

#include <string_view>

#include "drawing/form.h"

// The hint box: its corners, where its heading and the hint are printed (texteX 0: the hint
// centred on the layout's x).
struct BoiteAide {
    double gauche, haut, droite, bas;
    double enteteX, enteteY;
    double texteX, texteY;
};

// Where the messages go and how they look. A centre x of 0 is the middle of the window.
struct DispositionMessages {
    double centreX = 240; // "Bravo", the score box and a centred hint
    double centreBulleX = 240;
    // "Bravo" (Arial 20) starts at the centre less half the width of "Bravo", plus decalageBravo.
    std::u32string_view texteBravo = U"Bravo";
    double decalageBravo = 0;
    double bravoY = 280, ellipseBravoY = 292;
    // The bubble: white text on a flat ellipse filled with palette couleurBulle; its radius is
    // rayonBulle, or when 0 half the text's width plus margeBulle.
    std::u32string_view policeBulle = U"Arial";
    double tailleBulle = 16;
    int couleurBulle = 4;
    double rayonBulle = 0, margeBulle = 40;
    double bulleY = 300, texteBulleY = 290;
    double scoreHaut = 320, scoreBas = 350, texteScoreY = 326;
    // The hint box: Arial, black on light cyan.
    BoiteAide aide{40, 253, 440, 313, 180, 260, 0, 290};
    std::u32string_view enteteAide = U"Tu te trompes, ";
    double tailleEntete = 16, tailleAide = 16;
    double bandeHaut = 240, bandeBas = 350;
};

// The template's layout: messages centred on x 240, band from y 240 to 350.
inline constexpr DispositionMessages kDispositionModele{};
// The algebra layouts': "Bravo" at y 250, the bubble at 270 centred on the window, the score
// box from y 290 to 320, band from y 220 to 320; the wrong-answer box "FAUX, " (Arial 18) with
// the hint (Arial 14) at a fixed x.
inline constexpr DispositionMessages kDispositionAlgebre{
    .centreBulleX = 0,
    .bravoY = 250,
    .ellipseBravoY = 262,
    .bulleY = 280,
    .texteBulleY = 270,
    .scoreHaut = 290,
    .scoreBas = 320,
    .texteScoreY = 296,
    .aide = {40, 213, 440, 273, 200, 220, 70, 250},
    .enteteAide = U"FAUX, ",
    .tailleEntete = 18,
    .tailleAide = 14,
    .bandeHaut = 220,
    .bandeBas = 320};

// Half the width of a text in the current font, in whole points.
long long demiLargeur(const Form& f, const Text& texte);
// The x a centre of 0 stands for: the middle of the window.
double centreSur(const Form& f, double centre);
// Where a text centred on centre starts in the current font, in whole points.
long long xCentre(const Form& f, double centre, const Text& texte);
// Prints a text at a point in the current font and colour; the print position follows it.
void imprimeA(Form& f, double x, double y, const Text& texte);

struct Position {
    long long x, y;
};
// The "Bravo" ellipse with the praise in white; returns where the text starts (its x, y).
Position dessineBravo(Form& f, const DispositionMessages& d);
// The flat bubble with the message in white.
void dessineBulle(Form& f, const DispositionMessages& d, const Text& message);
// " Score =" followed by the score with its sign place.
Text texteScore(long long score);
// The red score box with its text in white.
void dessineBoiteScore(Form& f, const DispositionMessages& d, const Text& texte);
// The light cyan hint box: its heading, then the hint; returns where the hint starts.
Position dessineBoiteAide(Form& f, const DispositionMessages& d, const Text& aide);
// Paints the message band white: bubble, hint box, "Bravo" and score box.
void effaceBande(Form& f, const DispositionMessages& d);

// The picture of the keyboard's top left with a red arrow on the "²" key, « La touche
// carrée », 377 x 169 pixels; registered once.
inline const Picture kToucheCarree = "touche carrée";
void enregistreToucheCarree();
// The hidden, borderless picture box "touchecarrée" showing it, 2535 twips high.
PictureBox& ajouteToucheCarree(Form& f, double gaucheTwips, double hautTwips, double largeurTwips);
