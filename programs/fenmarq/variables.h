// Fenmarq's block of program variables, shared by its two screens.
#pragma once

#include <array>

#include "drawing/text.h"
#include "framework/clamped.h"
#include "programs/fenmarq/lettres.h"

namespace fenmarq {

struct VariablesFenmarq {
    // The number: its digits (1 the units ... 12), its groups of three (1 the units ... 4 the
    // milliards), their words and names as printed.
    std::array<Int16, 13> chiffre;
    std::array<Int16, 5> groupe;
    std::array<Text, 5> motsGroupe;
    std::array<Text, 5> nomGroupe;
    ListesMots mots;    // motsUnites, motsDix, motsDizaines
    Int16 tailleNombre; // the level: digits asked for, 4 to 11
    Int16 tailleNombreTire;
    Text texteCentaines;
    Int16 largeurTexte;
    Int16 couleurNoms;
    Int16 essai; // the instructions' step, then the attempt, 1 to 4
    Text reponseAttendue;
    Text modele;
    Int16 debutReponse;
    Int16 couleur;
    Int16 posX;
    Int16 posY;
    Text touche;
    Text reponse;
    Text texteMessage;
    Int16 messageEntree; // 1 while the message shown does not invite Enter
    Int16 points;
    Int16 pointsPossibles;

    template <class V> void visit(V& v) {
        v("chiffre", chiffre);
        v("groupe", groupe);
        v("motsGroupe", motsGroupe);
        v("nomGroupe", nomGroupe);
        v("motsUnites", mots.unites);
        v("motsDix", mots.dix);
        v("motsDizaines", mots.dizaines);
        v("tailleNombre", tailleNombre);
        v("tailleNombreTire", tailleNombreTire);
        v("texteCentaines", texteCentaines);
        v("largeurTexte", largeurTexte);
        v("couleurNoms", couleurNoms);
        v("essai", essai);
        v("reponseAttendue", reponseAttendue);
        v("modele", modele);
        v("debutReponse", debutReponse);
        v("couleur", couleur);
        v("posX", posX);
        v("posY", posY);
        v("touche", touche);
        v("reponse", reponse);
        v("texteMessage", texteMessage);
        v("messageEntree", messageEntree);
        v("points", points);
        v("pointsPossibles", pointsPossibles);
    }
};

} // namespace fenmarq
