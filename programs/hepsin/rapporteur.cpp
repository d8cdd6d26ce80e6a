#include "programs/hepsin/rapporteur.h"

#include "drawing/app.h"
#include "programs/hepsin/geometrie.h"

namespace hepsin {

void trait(Form& f, const VariablesHepsin& v, int a, int r1, int r2) {
    const Point p = pointA(v, a, r1), q = pointA(v, a, r2);
    f.line(p.x, p.y, q.x, q.y, f.foreColor());
}

namespace {

// The hatched sector: rays of radius 40 every 3 degrees from premierCote + 1 to secondCote.
void secteur(Form& f, VariablesHepsin& v, bool pauses) {
    for (int k = v.premierCote + 1; k <= v.secondCote; k += 3) {
        trait(f, v, k, 0, 40);
        if (pauses) attends(f, v, 0.1);
    }
}

// The pie from debut counter-clockwise to fin, in the fill colour, with its two radii.
void demiDisque(Form& f, const VariablesHepsin& v, int debut, int fin) {
    f.arc(v.xCentre, v.yCentre, v.rayon, f.foreColor(), -(debut * v.degre) - 0.00001,
          -(fin * v.degre) - 0.00001);
}

// The 90 line, the 30 lines and the arc of radius 20.
void graduationsFortes(Form& f, const VariablesHepsin& v, int debut, int fin) {
    f.setDrawWidth(2);
    trait(f, v, debut + 90, 0, v.rayon);
    for (int k = 30; k <= 150; k += 30)
        trait(f, v, debut + k, 20, 119);
    f.setDrawWidth(1);
    f.arc(v.xCentre, v.yCentre, 20, f.foreColor(), debut * v.degre, fin * v.degre);
}

// The 10 lines, then the 5 and 1 ticks, in width 1.
void graduationsFines(Form& f, const VariablesHepsin& v, int debut) {
    f.setDrawWidth(1);
    for (int k = 10; k <= 170; k += 10)
        trait(f, v, debut + k, 20, v.rayon);
    for (int k = 5; k <= 175; k += 5)
        trait(f, v, debut + k, 112, 119);
    for (int k = 1; k <= 179; ++k)
        trait(f, v, debut + k, 116, 119);
}
} // namespace

void attends(Form& f, VariablesHepsin& v, double secondes) {
    v.instant = static_cast<float>(f.app().secondsSinceMidnight());
    f.app().wait(secondes);
}

void dessineAngle(Form& f, VariablesHepsin& v) {
    v.xCentre = 350;
    v.yCentre = 200;
    f.setForeColorIndex(12);
    const int l = v.rayon + 20;
    f.setDrawWidth(2);
    trait(f, v, v.premierCote, 0, l);
    f.setDrawWidth(1);
    secteur(f, v, true);
    f.setDrawWidth(2);
    trait(f, v, v.secondCote, 0, l);
}

void poseDemiDisqueGradue(Form& f, VariablesHepsin& v) {
    f.setForeColorIndex(0);
    f.setDrawWidth(2);
    Random& rnd = f.app().random();
    rnd.randomize();
    const Graduation g = choisitGraduation(rnd.next(), v.premierCote, v.secondCote);
    v.coteZero = g.coteZero;
    v.sensGraduation = g.sens;
    f.setFillColorIndex(7);
    f.setFillStyle(FillStyle::Solid);
    demiDisque(f, v, g.debut, g.fin);
    f.setFillStyle(FillStyle::Transparent);
    f.setForeColorIndex(12);
    f.setDrawWidth(1);
    secteur(f, v, false);
    f.setForeColorIndex(0);
    graduationsFortes(f, v, g.debut, g.fin);
    f.setForeColorIndex(12);
    trait(f, v, v.premierCote, 0, v.rayon + 20);
    trait(f, v, v.secondCote, 0, v.rayon + 20);
    f.setForeColorIndex(0);
    graduationsFines(f, v, g.debut);
}

void dessineDecor(Form& f, VariablesHepsin& v) {
    f.setForeColorIndex(0);
    f.setDrawWidth(2);
    v.xCentre = 380;
    v.yCentre = 250;
    v.rayon = 120;
    f.setFillColorIndex(7);
    f.setFillStyle(FillStyle::Solid);
    demiDisque(f, v, 0, 180);
    f.setFillStyle(FillStyle::Transparent);
    f.setForeColorIndex(0);
    graduationsFortes(f, v, 0, 180);
    graduationsFines(f, v, 0);
}

} // namespace hepsin
