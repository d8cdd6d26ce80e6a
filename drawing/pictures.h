// The registry of pictures by name. A program fills it with pictures drawn through a
// form's drawing calls, and stays free of Qt.
#pragma once

#include <functional>
#include <string>

#include "drawing/controls.h"

class Form;

// A picture of width x height pixels drawn by `dessin` on a form in pixel scale, over what lies
// under it (its background is transparent); drawn at each paint, at the device's density.
void enregistreImage(const Picture& nom, int largeur, int hauteur,
                     std::function<void(Form&)> dessin);
bool imageConnue(const Picture& nom);
