// The registry of pictures by name. A program fills it with pictures drawn through a
// form's drawing calls or read from PNG files of this project, and stays free of Qt.
#pragma once

#include <functional>
#include <string>

#include "drawing/controls.h"

class Form;

// A picture of width x height pixels drawn by `dessin` on a form in pixel scale whose
// surface starts transparent; drawn once, when first shown.
void enregistreImage(const Picture& nom, int largeur, int hauteur,
                     std::function<void(Form&)> dessin);
// A picture read from a PNG file when first shown.
void enregistreImagePng(const Picture& nom, const std::string& fichier);
bool imageConnue(const Picture& nom);
