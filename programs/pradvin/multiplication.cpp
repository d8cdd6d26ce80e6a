#include "programs/pradvin/multiplication.h"

#include "framework/visite_variables.h"

namespace pradvin {

namespace {
ReglesEntrainement regles() {
    DispositionPradvin d;
    d.messages = messagesPradvin(240, 260);
    d.regle = U" Tu dois réussir 10 opérations sans te tromper ";
    d.regleX = 130;
    return {d, 108, 264.75, 450};
}
} // namespace

Multiplication::Multiplication(App& app, Variables& v)
    : EcranEntrainement(app, U"multiplication", v, regles()) {}

void Multiplication::genereQuestion() {
    const QuestionMultiplication q = genereQuestionMultiplication(score(), app().random());
    v.enonce = q.enonce;
    v.etapes[2] = q.etape2;
    v.etapes[3] = q.etape3;
    for (size_t i = 0; i < valeursEtapes.size(); ++i)
        valeursEtapes[i] = q.valeursEtapes[i];
}

int Multiplication::valeurEtape() const {
    const int e = v.etapeCourante;
    return e >= 0 && e < static_cast<int>(valeursEtapes.size()) ? int{valeursEtapes[e]} : 0;
}

double Multiplication::ligneFaux() const {
    const int e = v.etapeCourante;
    return e == 1 || e == 4 ? 160 : 40 * (e - 1) + 30;
}

void Multiplication::apresSucces() {
    ++v.etapeCourante;
    if (v.etapeCourante == 2 || v.etapeCourante == 3)
        nouvelleEtape();
    else
        afficheScore();
}

long long Multiplication::sousDizaines(int valeur) const {
    return num::roundHalfEven(172 + textWidth(num::signedText(valeursEtapes[1])) -
                              textWidth(num::signedText(valeur)));
}

void Multiplication::nouvelleEtape() {
    if (!cadreEtape()) return;
    const Rgb blanc = paletteColor(15);
    switch (v.etapeCourante) {
    case 1:
        boxFilled(140, 160, scaleWidth(), 220, blanc);
        v.posX = 60;
        v.posY = 70;
        afficheLigne(v.etapes[2]);
        v.posX = 140;
        afficheLigne(U"= ?");
        v.posX = 172;
        break;
    case 2:
        boxFilled(v.posX, 70, scaleWidth(), 130, blanc);
        v.posY = 70;
        afficheLigne(num::plainText(valeursEtapes[1]));
        v.couleur = 12;
        v.posY = 110;
        v.posX = num::roundHalfEven(115 - textWidth(v.etapes[3]));
        afficheLigne(v.etapes[3]);
        v.posX = 140;
        afficheLigne(U"=");
        v.posX = sousDizaines(valeursEtapes[2]);
        afficheLigne(U"?");
        break;
    case 3:
        boxFilled(v.posX, 110, scaleWidth(), 170, blanc);
        line(20, 150, 220, 150, kNoir);
        v.posY = 110;
        afficheLigne(num::plainText(valeursEtapes[2]));
        v.couleur = 1;
        v.posX = 30;
        afficheLigne(U"+");
        v.posX = 140;
        v.posY = 160;
        afficheLigne(U"=");
        v.posX = sousDizaines(valeursEtapes[3]);
        afficheLigne(U"?");
        break;
    case 4:
        boxFilled(v.posX, 160, scaleWidth(), 210, blanc);
        v.couleur = 12;
        v.posY = 160;
        afficheLigne(num::plainText(valeursEtapes[3]));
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
        v.posY = 160;
        afficheLigne(v.enonce);
        v.posX = 140;
        afficheLigne(U"= ?");
        v.posX = 172;
        break;
    }
}

void Multiplication::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "valeursEtapes", valeursEtapes);
    visiteVariable(visit, "posMessage", posMessage);
}

} // namespace pradvin
