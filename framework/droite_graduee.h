// A number line made of controls, so that clearing the surface leaves it: the line, the two
// strokes of its arrowhead, the ticks and the values under or over them, all given as data.
#pragma once

#include <vector>

#include "drawing/form.h"

// A tick drawn apart: its value, its length, the size of its value and its colour.
struct MarqueGraduation {
    int valeur;
    double longueur;
    double taille;
    Rgb couleur{0, 0, 192};
};

struct DroiteGraduee {
    // The line from (gauche, y) to (droite, y); the arrowhead's strokes run from
    // (xPointe, y - demiPointe) and (xPointe, y + demiPointe) to its right end.
    double gauche, droite, y;
    double xPointe;
    double demiPointe = 6;
    Rgb couleur{0, 0, 192};
    int epaisseur = 2;
    // nombre ticks from premierX, pas apart, for the values from premiereValeur in steps of
    // pasValeur; below the line, or above it with dessus.
    double premierX, pas;
    int premiereValeur, pasValeur, nombre;
    bool dessus = false;
    double longueur = 4;
    Rgb couleurGraduation{0, 0, 128};
    // The values, centred on their ticks, in Tahoma.
    double taille = 6;
    Rgb couleurValeurs{0, 0, 128};
    std::vector<MarqueGraduation> marques{};
    // Ticks of the ordinary length with no value, at these x.
    std::vector<double> autresGraduations{};

    double xGraduation(int i) const { return premierX + pas * i; }
};

// The title of the number-line screens: "Les  nombres  relatifs" sized to its text at (408, 18).
Label& ajouteTitreNombresRelatifs(Form& f);

// Adds the controls: "droite", "pointe"(0, 1), "graduation"(0 ..) with the ticks without value
// last, and "valeur"(0 .. nombre - 1).
void ajouteDroiteGraduee(Form& f, const DroiteGraduee& d);
