// Pradvin's block of program variables, shared by its screens.
#pragma once

#include <array>

#include "framework/clamped.h"
#include "framework/ecran_base.h"

namespace pradvin {

struct Variables {
    Text touche;
    Text texteMessage;
    Int16 couleur;
    Int16 posY;
    Int16 posX;
    Int16 messageAffiche;
    Text reponse;
    Int16 nbPoints;      // the training score
    Int16 nbReussites;   // right answers of the record run
    Int16 etapeCourante; // the step of a question, and the home's keyboard cycle
    Int16 erreur;
    Int16 chrono;
    Text consigne;
    std::array<Int16, 5> effectuees; // per operation 1 to 4
    std::array<Int16, 5> reussies;
    Text enonce;
    std::array<Text, 4> etapes;
    Int16 valeurAttendue;

    template <class V> void visit(V& v) {
        v("touche", touche);
        v("texteMessage", texteMessage);
        v("couleur", couleur);
        v("posY", posY);
        v("posX", posX);
        v("messageAffiche", messageAffiche);
        v("reponse", reponse);
        v("nbPoints", nbPoints);
        v("nbReussites", nbReussites);
        v("etapeCourante", etapeCourante);
        v("erreur", erreur);
        v("chrono", chrono);
        v("consigne", consigne);
        v("effectuees", effectuees);
        v("reussies", reussies);
        v("enonce", enonce);
        v("etapes", etapes);
        v("valeurAttendue", valeurAttendue);
    }
};

// The print variables, with score as the screen's score.
inline VueImpression vueImpression(Variables& v, Int16& score) {
    return {&v.couleur, &v.posX, &v.posY, &v.messageAffiche, &score, &v.texteMessage};
}

} // namespace pradvin
