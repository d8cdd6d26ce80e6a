#include "programs/kestrum/record.h"

#include "framework/visite_variables.h"
#include "programs/kestrum/controles.h"
#include "programs/kestrum/images.h"

namespace kestrum {

namespace {

const DispositionClavier kClavierRecord{
    690, 242.25, {34.5, 33.75, 34.5, 33.75, 34.5}, 69.75, 360, 282, 366, 276, U"calculatrice"};

const Rgb kCyan{0, 192, 192}, kVertSombre{0, 64, 0};

} // namespace

Record::Record(App& app)
    : EcranMultiplication(app, U"record", kClavierRecord, 312, 204, 372, 138),
      Shape4(forme(*this, U"Shape4", ShapeType::Rectangle, {128, 0, 0}, {255, 224, 192},
                   {288, 42, 342, 60})),
      Titre(etiquette(*this, U"Titre", U"Tentative de record",
                      {U"Times New Roman", 36, false, false, false}, {192, 0, 0}, {255, 224, 192},
                      {294, 48, 330, 48})),
      Consignes(etiquette(*this, U"Consignes",
                          U"Tu dois effectuer dans un temps minimum, 20 multiplications sans "
                          U"aucune erreur.",
                          {U"Times New Roman", 20.25, false, false, false}, {0, 0, 0},
                          {192, 255, 192}, {264, 210, 366.75, 54.75})),
      Shape2(forme(*this, U"Shape2", ShapeType::Oval, kCyan, kCyan, {62, 212, 148, 48})),
      etiquette_numero(etiquette(*this, U"etiquette_numero", U"calcul n° ",
                                 {U"Times New Roman", 20.25, false, false, false}, {255, 0, 0},
                                 kCyan, {78, 222, 84, 28}, Alignment::Right)),
      numero_(etiquette(*this, U"numéro", U"", {U"Times New Roman", 20.25, false, false, false},
                        {255, 0, 0}, kCyan, {162, 222, 36, 28}, Alignment::Left)),
      Shape3(forme(*this, U"Shape3", ShapeType::Circle, kVertSombre, kVertSombre,
                   {63, 270, 132, 132})),
      Label1(etiquette(*this, U"Label1", U"Chronomètre",
                       {U"Times New Roman", 12, true, false, false}, {255, 255, 128}, kVertSombre,
                       {84, 300, 90, 18})),
      chronometre(etiquette(*this, U"chronometre", U"",
                            {U"Times New Roman", 36, true, false, false}, {255, 255, 192},
                            kVertSombre, {75, 318, 108, 48})),
      Timer1(add<Timer>(U"Timer1")) {
    caption = U"Tentative de record";
    Consignes.border = true;
    for (Control* c : std::initializer_list<Control*>{&Shape2, &etiquette_numero, &numero_})
        c->visible = false;
    Label1.toolTip = U"Il faut effectuer les 20 calculs en moins de 120 secondes";
    Timer1.interval = 1000;
    Timer1.enabled = true;
    Timer1.onTimer = [this] { Timer1_Timer(); };
    ajouteLien(*this, U"Picture2", U"Label2", U"Accueil", kImageAccueil, 18, kHautLiens,
               U"Accueil");
}

void Record::Form_Load() {
    tirage = kPoids;
    validation = 1;
    clignotement = 1000;
    clignotement2 = 1000;
    chrono = 0;
}

void Record::Demarrer_Click() {
    numero = 0;
    validation = 0;
    chrono = 0;
    for (Control* c : std::initializer_list<Control*>{&Shape2, &etiquette_numero, &numero_})
        c->visible = true;
    for (Control* c : std::initializer_list<Control*>{&image_reussite, &image_echec, &Consignes})
        c->visible = false;
    nouvelleQuestion();
}

void Record::nouvelleQuestion() {
    numero += 1;
    numero_.setCaption(num::plainText(numero));
    poseQuestion(questionRecord(derniercalcul, app().random()));
}

void Record::Timer1_Timer() {
    if (validation == 0) chrono += 1;
    chronometre.setCaption(num::signedText(chrono));
    if (chrono == 999 && validation == 0) signaleErreur();
}

void Record::verifieReponse() {
    if (static_cast<float>(num::numericValue(reponse)) != bonnereponse) {
        signaleErreur();
    } else if (numero < 20) {
        nouvelleQuestion();
    } else {
        clignoteReussite();
        Demarrer.caption = U"Recommencer";
        Demarrer.visible = true;
        Demarrer.setFocus();
        validation = 1;
    }
}

void Record::signaleErreur() {
    montreReponseFausse();
    Demarrer.visible = true;
    Demarrer.caption = U"Recommencer";
    Demarrer.enabled = false;
    validation = 1;
    clignoteEchec();
}

void Record::suiteEchec() {
    Demarrer.enabled = true;
    Demarrer.setFocus();
}

void Record::visitVariables(const VarVisitor& visit) {
    EcranMultiplication::visitVariables(visit);
    visiteVariable(visit, "chrono", chrono);
}

void Record::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranClavier::verifieInvariants(fautes);
    if (numero < 0 || numero > 20) fautes.push_back("numero out of 0..20");
    if (chrono < 0 || chrono > 999) fautes.push_back("the chronometer left 0..999");
}

} // namespace kestrum
