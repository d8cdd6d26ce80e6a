#include "programs/pradvin/addition.h"

#include "framework/visite_variables.h"

namespace pradvin {

namespace {
ReglesEntrainement regles() {
    DispositionPradvin d;
    d.messages = messagesPradvin(320, 240);
    d.regle = U" Tu dois réussir 10 opérations sans te tromper ";
    d.regleX = 200;
    return {d, 186, 264.75, 642};
}

long long largeur(const Form& f, const Text& t) {
    return num::roundHalfEven(f.textWidth(t));
}
} // namespace

Addition::Addition(App& app, Variables& v) : EcranEntrainement(app, U"addition", v, regles()) {}

void Addition::genereQuestion() {
    const QuestionAddition q = genereQuestionAddition(score(), app().random());
    v.enonce = q.enonce;
    v.valeurAttendue = q.valeurAttendue;
    v.etapes[2] = q.etape2;
    v.etapes[3] = q.etape3;
    resultatIntermediaire = q.resultatIntermediaire;
}

int Addition::valeurEtape() const {
    return v.etapeCourante == 1 ? resultatIntermediaire : v.valeurAttendue;
}

void Addition::apresSucces() {
    if (v.etapeCourante == 1) {
        v.etapeCourante = 2;
        nouvelleEtape();
    } else {
        afficheScore();
    }
}

void Addition::nouvelleEtape() {
    if (!cadreEtape()) return;
    const Rgb blanc = paletteColor(15);
    switch (v.etapeCourante) {
    case 1:
        boxFilled(v.posX - 24, 60, scaleWidth(), 120, blanc);
        v.couleur = 12;
        v.posX = 60;
        v.posY = 140;
        afficheLigne(v.etapes[2] + U"= ?");
        v.posX = 76 + largeur(*this, v.etapes[2] + U" = ");
        break;
    case 2:
        boxFilled(v.posX, 140, scaleWidth(), 200, blanc);
        v.posY = 140;
        afficheLigne(num::plainText(resultatIntermediaire));
        v.couleur = 12;
        v.posY = 200;
        afficheLigne(v.etapes[3] + U"= ?");
        v.posX = v.posX + largeur(*this, v.etapes[3] + U" = ?");
        break;
    case 3:
        v.couleur = 12;
        boxFilled(v.posX, 200, scaleWidth(), 240, blanc);
        v.posY = 200;
        afficheLigne(num::plainText(v.valeurAttendue));
        v.erreur = 1;
        afficheScore();
        break;
    default:
        // 0, or a step left by another screen through the shared variable: a new question.
        v.etapeCourante = 0;
        Minuterie.setEnabled(true);
        cls();
        v.couleur = 1;
        genereQuestion();
        v.posX = 60;
        v.posY = 80;
        afficheLigne(v.enonce + U"= ?");
        v.posX = largeur(*this, v.enonce + U"=") + 88;
        break;
    }
}

void Addition::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "resultatIntermediaire", resultatIntermediaire);
    visiteVariable(visit, "posMessage", posMessage);
}

} // namespace pradvin
