#include "programs/hepsin/questions.h"

#include <cstdlib>

#include "framework/editeur_nombre.h"
#include "framework/tirages.h"

namespace hepsin {

namespace {
Text chiffres(const Text& reponse) {
    Text c;
    for (char32_t x : reponse)
        if (x != U' ') c += x;
    return c;
}

Text espace(const Text& chiffres) {
    Text t;
    for (char32_t c : chiffres)
        t += Text{U' ', c};
    return t;
}
} // namespace

Angle genereAngleMesure(int nbPoints, bool anglesLibres, Random& rnd) {
    rnd.randomize();
    Angle a{};
    a.libre = anglesLibres;
    if (anglesLibres) {
        a.mesure = entierEntre(rnd, 4, 180);
    } else if (nbPoints == 0 || nbPoints == 1) {
        a.mesure = 10 * entierEntre(rnd, 1, 17);
    } else if (nbPoints == 2 || nbPoints == 3) {
        a.mesure = 10 * entierEntre(rnd, 0, 17) + 5;
    } else {
        a.mesure = entierEntre(rnd, 4, 180);
        a.libre = true;
    }
    a.premierCote = 30 * entierEntre(rnd, 0, 11);
    a.secondCote = a.premierCote + a.mesure;
    return a;
}

Angle genereAngleEstimation(int /*nbPoints*/, Random& rnd) {
    rnd.randomize();
    Angle a{};
    a.libre = true;
    a.mesure = entierEntre(rnd, 4, 180);
    a.premierCote = 15 * entierEntre(rnd, 0, 23);
    a.secondCote = a.premierCote + a.mesure;
    return a;
}

Text texteEspace(int n) {
    return espace(num::plainText(n));
}

int valeurChiffres(const Text& reponse) {
    int n = 0;
    for (char32_t c : chiffres(reponse))
        n = 10 * n + static_cast<int>(c - U'0');
    return n;
}

Saisie saisitTouche(const Text& reponse, char32_t touche) {
    if ((touche >= U'0' && touche <= U'9') || touche == U'\b') {
        const ReglesNombre regles{.longueurMax = 3, .zero = ZeroEnTete::Refuse};
        return {espace(editeNombre(chiffres(reponse), touche, regles).ligne), {}};
    }
    return {reponse, reponse.empty() ? kQuelleMesure : kAppuieEntree};
}

Note noteEstimation(int nbPoints, int valeur, int mesure) {
    if (valeur > 180) return {nbPoints - 5, U" Il est inférieur à 180°, tu perds 5 points"};
    Note n{nbPoints, U"  il y a trop d'écart, tu ne marques rien  "};
    const int d = std::abs(valeur - mesure);
    if (d == 0) {
        n = {nbPoints + 5, U"  Excellent, tu marques 5 points  "};
    } else if (d <= 4) {
        n = {nbPoints + 2, U"  BRAVO, tu marques 2 points  "};
    } else if (d <= 9) {
        n = {nbPoints + 1, U"  BRAVO, tu marques 1 point  "};
    } else if (d >= 20) {
        n = {nbPoints - 1, U"  Dommage, tu perds 1 point  "};
    }
    if (mesure > 95 && valeur < 90) {
        n = {n.nbPoints - 5, U" C'est un angle obtus, tu perds 5 points "};
    } else if (mesure < 85 && valeur > 90) {
        n = {n.nbPoints - 5, U" C'est un angle aigu, tu perds 5 points "};
    }
    if (n.nbPoints < 0) n.nbPoints = 0;
    return n;
}

} // namespace hepsin
