#include "framework/nombres.h"

namespace {

// A blank after each group of three characters from the left, while characters follow it.
Text groupeDepuisLaGauche(TextView t, int blancsMax) {
    Text out(t);
    size_t debut = 0;
    for (int n = 0; n < blancsMax && out.size() - debut > 3; ++n) {
        debut += 3;
        out.insert(debut++, 1, U' ');
    }
    return out;
}

} // namespace

Text groupeParTrois(TextView t, int blancsMax) {
    Text out(t);
    size_t fin = out.size();
    for (int n = 0; n < blancsMax && fin > 3; ++n) {
        fin -= 3;
        out.insert(fin, 1, U' ');
    }
    return out;
}

Text nombreDecimalGroupe(TextView t) {
    const size_t point = t.find(U'.');
    if (point == TextView::npos) return groupeParTrois(t, 2);
    const TextView entiers = point == 0 ? TextView(U"0") : t.substr(0, point);
    return groupeParTrois(entiers, 2) + U"," + groupeDepuisLaGauche(t.substr(point + 1), 2);
}

Text chiffresEspaces(TextView chiffres) {
    Text out;
    for (size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (chiffres.size() - i) % 3 == 0) out += U"  ";
        out += U' ';
        out += chiffres[i];
    }
    return out;
}
