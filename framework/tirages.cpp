#include "framework/tirages.h"

#include "drawing/text.h"

int entierEntre(double r, int a, int b) {
    const long long n = num::wholePart(r * (b - a + 1) + a);
    return static_cast<int>(n > b ? b : n);
}

int entierEntre(Random& rnd, int a, int b) {
    return entierEntre(rnd.next(), a, b);
}

bool tirageProbabilite(double r, double p) {
    return r < p;
}

bool tirageProbabilite(Random& rnd, double p) {
    return tirageProbabilite(rnd.next(), p);
}
