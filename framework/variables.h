// The block of program variables shared by every screen of a program and by the evaluator.
#pragma once

#include <array>

#include "clamped.h"
#include "drawing/text.h"

// Common head, in its fixed order, plus nbLettres which the later programs add.
struct VariablesHead {
    Text touche;
    Text texteMessage;
    Int16 couleur;
    Int16 posY;
    Int16 posX;
    Int16 debutReponse;
    Int16 ligneReponse;
    Text lettre;
    Text reponse;
    Int16 messageAffiche;
    Int16 nbReussites;
    Int16 etapeCourante;
    Int16 nbEssais;
    Int16 nbSansFaute;
    Int16 nbOuvrantes;
    Int16 nbFermantes;
    Int16 nbTermesAttendus;
    Int16 nbTermes;
    Int16 zeroInutile;
    Int16 unInutile;
    Int16 longueurNombre;
    Int16 nbCarresAttendus;
    Int16 valeurLettre;
    Int32 resultat;
    Int32 produit;
    Int16 valeurAtome;
    Text expression;
    Text expressionEnCours;
    Text somme;
    Text terme;
    Text atome;
    Text enonce;
    Int16 nbLettres;

    // Set by the evaluator when its last evaluation left the widths of the block: such a
    // line is wrong for every check, whatever value was left in resultat.
    bool horsLimites = false;

    template <class V> void visitHead(V& v) {
        v("touche", touche);
        v("texteMessage", texteMessage);
        v("couleur", couleur);
        v("posY", posY);
        v("posX", posX);
        v("debutReponse", debutReponse);
        v("ligneReponse", ligneReponse);
        v("lettre", lettre);
        v("reponse", reponse);
        v("messageAffiche", messageAffiche);
        v("nbReussites", nbReussites);
        v("etapeCourante", etapeCourante);
        v("nbEssais", nbEssais);
        v("nbSansFaute", nbSansFaute);
        v("nbOuvrantes", nbOuvrantes);
        v("nbFermantes", nbFermantes);
        v("nbTermesAttendus", nbTermesAttendus);
        v("nbTermes", nbTermes);
        v("zeroInutile", zeroInutile);
        v("unInutile", unInutile);
        v("longueurNombre", longueurNombre);
        v("nbCarresAttendus", nbCarresAttendus);
        v("valeurLettre", valeurLettre);
        v("resultat", resultat);
        v("produit", produit);
        v("valeurAtome", valeurAtome);
        v("expression", expression);
        v("expressionEnCours", expressionEnCours);
        v("somme", somme);
        v("terme", terme);
        v("atome", atome);
        v("enonce", enonce);
        v("nbLettres", nbLettres);
    }
};

// Line-calculation programs (Bostnik, Dwovan, Zintor, Orlume).
struct LineVariables : VariablesHead {
    Int16 valeurAttendue;
    std::array<Text, 13> etapes;
    std::array<Text, 5> aides;

    template <class V> void visit(V& v) {
        visitHead(v);
        v("valeurAttendue", valeurAttendue);
        v("etapes", etapes);
        v("aides", aides);
    }
};

// Algebra programs (Quillot, Tuvasil, and the standard block of the later programs).
struct AlgebraVariables : VariablesHead {
    std::array<Int16, 15> valeurs;
    std::array<Text, 13> morceaux;

    template <class V> void visit(V& v) {
        visitHead(v);
        v("valeurs", valeurs);
        v("morceaux", morceaux);
    }
};
