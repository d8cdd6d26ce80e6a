// What présentation and Wistan share: the target with its ring values, the title, the drawing
// styles.
#pragma once

#include <array>

#include "drawing/form.h"

namespace wistan {

// Seven filled discs on (750, 250), largest first, with the form's fill and line styles.
void dessineCible(Form& f);

// A ring value's top-left corner.
struct Place {
    double x, y;
};
// Label1 "+10", then Label9 .. Label24: four "+5", four "+1", four "0" (white), four "-5".
using PlacesValeurs = std::array<Place, 17>;
void ajouteValeursCible(Form& f, const PlacesValeurs& places);

// The title "Les Wistan" at (168, y).
Label& ajouteTitre(Form& f, double y);

// The shapes of a screen drawing on the target: filled, without outline, and its drawing font
// Times New Roman 48 bold.
void prepareDessin(Form& f);

} // namespace wistan
