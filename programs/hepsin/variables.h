// Hepsin's program variables, shared by all its screens: the geometry of the angle and the
// protractor, the score, the home cycle's step and the typed answer.
#pragma once

#include <array>

#include "drawing/text.h"
#include "framework/clamped.h"

namespace hepsin {

struct VariablesHepsin {
    double degre = 0; // one degree in radians
    std::array<float, 361> cosinus{};
    std::array<float, 361> moinsSinus{}; // minus the sine: screen y grows downwards
    Int16 rayon;
    float xCentre = 0, yCentre = 0; // vertex of the angle, centre of the protractor
    Int16 premierCote;
    Int16 mesure;
    Int16 secondCote; // premierCote + mesure, up to 525
    Int16 coteZero;
    Int16 sensGraduation; // +1: the scale counts clockwise from coteZero
    float instant = 0;    // the clock at the start of a wait
    Int16 nbPoints;
    Int16 etapeCourante;
    Int16 valeurReponse;
    Text reponse; // a blank before each typed digit
    Text mesureEspacee;
    Text touche;

    template <class V> void visit(V& v) {
        v("degre", degre);
        v("cosinus", cosinus);
        v("moinsSinus", moinsSinus);
        v("rayon", rayon);
        v("xCentre", xCentre);
        v("yCentre", yCentre);
        v("premierCote", premierCote);
        v("mesure", mesure);
        v("secondCote", secondCote);
        v("coteZero", coteZero);
        v("sensGraduation", sensGraduation);
        v("instant", instant);
        v("nbPoints", nbPoints);
        v("etapeCourante", etapeCourante);
        v("valeurReponse", valeurReponse);
        v("reponse", reponse);
        v("mesureEspacee", mesureEspacee);
        v("touche", touche);
    }
};

} // namespace hepsin
