#include "programs/hepsin/partie2.h"

#include <string>

#include "programs/hepsin/questions.h"

namespace hepsin {

namespace {
const DispositionPartie kDisposition{
    .titre = U"Estimer l'ordre de grandeur d'un angle",
    .titreL = 186,
    .titreT = 6,
    .titreW = 336.75,
    .titreH = 24.75,
    .messageL = 348,
    .messageT = 390,
    .flecheL = 690,
    .flecheT = 396,
    .arretL = 18,
    .arretT = 396,
    .cadreX1 = 605,
    .cadreY1 = 150,
    .cadreX2 = 710,
    .cadreY2 = 240,
    .enteteCadre = U"Ta réponse",
    .enteteX = 615,
    .enteteY = 160,
    .reponseY = 190,
    .disqueX = 100,
    .disqueY = 205,
    .scoreX = 75,
    .scoreY = 180,
    .nombreY = 200,
    .fond = kCouleurFenetre,
};

constexpr int kScoreFin = 19;
} // namespace

Partie2::Partie2(App& app, VariablesHepsin& v) : EcranPartie(app, U"PARTIE2", v, kDisposition) {
    lectureFleches = LectureFleches::FlecheSeule;
}

void Partie2::Form_Activate() {
    app().unload(U"INTRO2");
    v.nbPoints = 0;
    nouvelleQuestion();
}

void Partie2::nouvelleQuestion() {
    // Tested first: the screen stays as it is behind the end screen.
    if (v.nbPoints > kScoreFin) {
        sortieFinNiveau();
        return;
    }
    fleche.visible = false;
    arret.visible = false;
    message.visible = false;
    v.valeurReponse = 0;
    v.reponse.clear();
    cls();
    genereAngle();
    dessineAngle();
    afficheCadreReponse();
    print(U" ?");
}

void Partie2::saisitReponse() {
    EcranPartie::saisitReponse();
    v.valeurReponse = valeurChiffres(v.reponse);
}

void Partie2::genereAngle() {
    const Angle a = genereAngleEstimation(v.nbPoints, app().random());
    v.mesure = a.mesure;
    v.premierCote = a.premierCote;
    v.secondCote = a.secondCote;
}

void Partie2::noteEstimation() {
    poseDemiDisqueGradue();
    afficheCadreReponse();
    print(U"°");
    const Note n = hepsin::noteEstimation(v.nbPoints, v.valeurReponse, v.mesure);
    v.nbPoints = n.nbPoints;
    montreMessage(n.message);
    fleche.visible = true;
    afficheScore();
}

void Partie2::verifieInvariants(std::vector<std::string>& fautes) const {
    const int score = v.nbPoints;
    if (score > kScoreFin + 5)
        fautes.push_back("score au-delà de " + std::to_string(kScoreFin + 5) + ": " +
                         std::to_string(score));
    // A score below 0 stays until the next verdict floors it.
    if (score < 0 && fleche.visible && message.caption().find(U"180") == Text::npos)
        fautes.push_back("score négatif après un verdict autre qu'au-delà de 180: " +
                         std::to_string(score));
}

} // namespace hepsin
