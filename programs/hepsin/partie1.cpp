#include "programs/hepsin/partie1.h"

#include "framework/visite_variables.h"
#include "programs/hepsin/geometrie.h"
#include "programs/hepsin/questions.h"
#include "programs/hepsin/rapporteur.h"

namespace hepsin {

namespace {
const DispositionPartie kDisposition{
    .titre = U"Mesurer un angle au rapporteur",
    .titreL = 222,
    .titreT = 12,
    .titreW = 294.75,
    .titreH = 24.75,
    .messageL = 618,
    .messageT = 306,
    .flecheL = 690,
    .flecheT = 420,
    .arretL = 18,
    .arretT = 420,
    .cadreX1 = 595,
    .cadreY1 = 170,
    .cadreX2 = 710,
    .cadreY2 = 260,
    .enteteCadre = U"Réponse",
    .enteteX = 620,
    .enteteY = 180,
    .reponseY = 210,
    .disqueX = 100,
    .disqueY = 225,
    .scoreX = 75,
    .scoreY = 200,
    .nombreY = 220,
    .fond = {255, 255, 255},
};
} // namespace

Partie1::Partie1(App& app, VariablesHepsin& v) : EcranPartie(app, U"PARTIE1", v, kDisposition) {}

void Partie1::montreCorrection() {
    fleche.visible = false;
    message.visible = false;
    message.setCaption(U"");
    v.reponse = U" 0";
    afficheCadreReponse();
    print(U"°");
    const int l = v.rayon + 20;
    int z = direction(v.coteZero);
    auto placeSur = [&](int r) {
        const Point p = pointA(v, z, r);
        currentX = p.x;
        currentY = p.y;
    };
    setForeColorIndex(0);
    placeSur(130);
    setFontSize(8);
    print(U"0");

    int compte = 0;
    auto pas = [&](int c, bool pause) {
        setForeColorIndex(12);
        setDrawWidth(1);
        z = direction(z - v.sensGraduation);
        trait(*this, v, z, v.rayon, l);
        if (pause) attends(*this, v, 0.01);
        compte = c;
        v.reponse = texteEspace(c);
        afficheCadreReponse();
        print(U"°");
    };
    auto etiquette = [&](int r, double taille, int n) {
        placeSur(r);
        setFontSize(taille);
        setForeColorIndex(0);
        print(num::plainText(n));
    };

    const int mesure = v.mesure;
    const int n = mesure / 30;
    for (int i = 1; i <= n; ++i) {
        for (int c = 30 * (i - 1) + 1; c <= 30 * i; ++c)
            pas(c, true);
        // The label of the last whole block only when ten degrees or more follow it.
        if (i < n || mesure % 30 > 9) {
            etiquette(132, 8, 30 * i);
            attends(*this, v, 0.5);
        }
    }
    for (int i = 1; i <= mesure % 30 / 10; ++i)
        for (int c = 30 * n + 10 * (i - 1) + 1; c <= 30 * n + 10 * i; ++c)
            pas(c, false);
    for (int j = 1; j <= mesure % 10; ++j)
        pas(10 * (mesure / 10) + j, false);
    etiquette(148, 10, compte);

    v.reponse = v.mesureEspacee;
    afficheScore();
}

void Partie1::felicite() {
    montreMessage(U"  BRAVO  ");
    v.reponse.clear();
    ++v.nbPoints;
    afficheScore();
}

void Partie1::Form_Activate() {
    app().unload(U"INTRO1");
    // Each entry starts from 0, whatever part 2 left.
    v.nbPoints = 0;
    nouvelleQuestion();
}

void Partie1::Form_Load() {
    v.rayon = 120;
    anglesLibres = 0;
}

void Partie1::nouvelleQuestion() {
    fleche.visible = false;
    arret.visible = false;
    message.visible = false;
    v.reponse.clear();
    cls();
    if (v.nbPoints == 10) {
        sortieFinNiveau();
        return;
    }
    genereAngle();
    dessineAngle();
    attends(*this, v, 2);
    poseDemiDisqueGradue();
    afficheCadreReponse();
    print(U" ?");
}

void Partie1::genereAngle() {
    const Angle a = genereAngleMesure(v.nbPoints, anglesLibres != 0, app().random());
    if (a.libre) anglesLibres = 1;
    v.mesure = a.mesure;
    v.premierCote = a.premierCote;
    v.secondCote = a.secondCote;
    v.mesureEspacee = texteEspace(a.mesure);
}

void Partie1::verifieReponse() {
    message.visible = false;
    afficheCadreReponse();
    print(U"°");
    if (v.reponse == v.mesureEspacee) {
        felicite();
        return;
    }
    v.nbPoints = 0;
    montreMessage(valeurChiffres(v.reponse) > 180 ? kInferieur180 : kFaux);
    fleche.visible = true;
}

void Partie1::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "anglesLibres", anglesLibres);
}

void Partie1::suiteFaute() {
    if (fauxAffiche())
        montreCorrection();
    else
        nouvelleQuestion();
}

void Partie1::entreeApresVerdict() {
    if (fauxAffiche()) {
        montreCorrection();
        return;
    }
    message.visible = false;
    afficheCadreReponse();
    print(U"°");
}

} // namespace hepsin
