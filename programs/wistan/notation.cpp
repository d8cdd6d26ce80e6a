#include "programs/wistan/notation.h"

#include "programs/wistan/generateur.h"

namespace wistan {

const std::array<Bande, 5>& bandes() {
    static const std::array<Bande, 5> b{{
        {0.05f, 10, U"Excellent, tu marques 10 points", 30, 329, 480, 3, 14, 0, false},
        {0.1f, 5, U"Trés bien, tu marques 5 points", 10, 349, 480, 9, 12, 0, false},
        {0.25f, 1, U"Bravo, tu marques 1 point", 5, 354, 160, 47, 11, 0, false},
        {0.5f, 0, U"Trop loin, tu ne marques rien", 5, 354, 96, 69, 0, 12, true},
        {1.0f, -5, U"Dommage, tu perds 5 points", 1, 360, 48, 99, 15, 0, true},
    }};
    return b;
}

const Bande& bandeDe(float e) {
    for (const Bande& b : bandes())
        if (e <= b.borne) return b;
    return bandes().back();
}

float ecartRelatif(float estimation, float resultatExact) {
    float ratio = estimation / resultatExact;
    if (ratio > 1) ratio = 1 / ratio;
    return 1 - ratio;
}

Aide calculeAide(int typeOperation, float operande1, float operande2) {
    Aide a;
    a.arrondi1 = arrondiUnChiffre(operande1);
    a.texteArrondi1 = texteSigneGroupe(a.arrondi1);
    a.arrondi2 = arrondiUnChiffre(operande2);
    a.texteArrondi2 = texteSigneGroupe(a.arrondi2);
    Text tete;
    switch (typeOperation) {
    case Addition:
        a.resultatArrondi = a.arrondi2 + a.arrondi1;
        tete = a.texteArrondi1 + U" + ";
        break;
    case Multiplication:
        a.resultatArrondi = a.arrondi2 * a.arrondi1;
        tete = a.texteArrondi1 + U" \u00D7";
        break;
    case Division:
        a.arrondi1 = operande1 / a.arrondi2;
        a.resultatArrondi = arrondiUnChiffre(a.arrondi1);
        a.arrondi1 = a.arrondi2 * a.resultatArrondi;
        a.texteArrondi1 = texteSigneGroupe(a.arrondi1);
        tete = a.texteArrondi1 + U" : ";
        break;
    default:
        a.resultatArrondi = a.arrondi1 - a.arrondi2;
        tete = a.texteArrondi1 + U" -";
        break;
    }
    a.texteResultatArrondi = texteSigneGroupe(a.resultatArrondi);
    a.texte = tete + a.texteArrondi2 + U" = " + a.texteResultatArrondi;
    return a;
}

} // namespace wistan
