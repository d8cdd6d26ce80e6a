// The block of program variables shared by the home screen and the exercise screen of the
// three conversion programs.
#pragma once

#include <array>

#include "drawing/text.h"
#include "framework/clamped.h"

namespace jolbek {

// symbolesUnites is indexed famille x 15 + column, families 1 to 6.
inline constexpr int kTailleSymboles = 6 * 15 + 15;

struct Variables {
    Text touche;
    Int16 posX;
    Int16 posY;
    Text reponse;         // digits and at most one "." for the comma
    Text reponseAttendue; // plain decimal text, "." as the point
    Text enonce;
    Text symboleCible; // the target symbol and a blank
    Int16 menuChoisi;
    Int16 famille;
    std::array<Text, kTailleSymboles> symbolesUnites;
    Int16 nombreTire;
    Int16 rangUnites;
    Int16 uniteDonnee; // also the column the comma follows in the table
    Int16 uniteCherchee;
    Int16 nbPoints;
    Int16 etapeAide; // 1 nothing shown, 2 table, 3 digits, 4 comma moved
    Int16 erreurCommise;
    Int16 niveauAnnonce;
    Int16 virguleTapee;

    template <class V> void visit(V& v) {
        v("touche", touche);
        v("posX", posX);
        v("posY", posY);
        v("reponse", reponse);
        v("reponseAttendue", reponseAttendue);
        v("enonce", enonce);
        v("symboleCible", symboleCible);
        v("menuChoisi", menuChoisi);
        v("famille", famille);
        v("symbolesUnites", symbolesUnites);
        v("nombreTire", nombreTire);
        v("rangUnites", rangUnites);
        v("uniteDonnee", uniteDonnee);
        v("uniteCherchee", uniteCherchee);
        v("nbPoints", nbPoints);
        v("etapeAide", etapeAide);
        v("erreurCommise", erreurCommise);
        v("niveauAnnonce", niveauAnnonce);
        v("virguleTapee", virguleTapee);
    }
};

} // namespace jolbek
