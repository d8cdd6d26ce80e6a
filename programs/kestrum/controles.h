// The labels and shapes Kestrum's screens build, with the properties they all share.
#pragma once

#include <optional>

#include "drawing/form.h"

namespace kestrum {

// Where a control stands: in points, or in pixels on a form that counts in pixels.
struct Cadre {
    double x, y, largeur, hauteur;
    bool pixels = false;
};

// A background or fill colour, or none (std::nullopt).
struct Fond {
    Fond(std::nullopt_t) {}
    Fond(Rgb c) : couleur(c) {}
    Fond(int r, int g, int b) : couleur(Rgb{r, g, b}) {}
    std::optional<Rgb> couleur;
};

// A word-wrapped label; without a background colour it is transparent.
Label& etiquette(Form& f, const Text& nom, const Text& texte, const FontSpec& police, Rgb encre,
                 Fond fond, const Cadre& cadre, Alignment alignement = Alignment::Center,
                 int index = -1);

// A shape; with a fill colour it is filled.
Shape& forme(Form& f, const Text& nom, ShapeType type, Rgb bord, Fond fond, const Cadre& cadre,
             int largeurBord = 1);

} // namespace kestrum
