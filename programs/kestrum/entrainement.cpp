#include "programs/kestrum/entrainement.h"

#include "framework/visite_variables.h"
#include "programs/kestrum/controles.h"
#include "programs/kestrum/images.h"

namespace kestrum {

namespace {

const DispositionClavier kClavierEntrainement{
    660, 218.25, {34.5, 34.5, 34.5, 34.5, 34.5}, 69.75, 342, 300, 348, 294, U"calculatrice"};

const Rgb kRougeSombre{128, 0, 0}, kSaumon{255, 224, 192}, kCyan{0, 192, 192},
    kJaunePale{255, 255, 192};

} // namespace

Entrainement::Entrainement(App& app)
    : EcranMultiplication(app, U"entrainement", kClavierEntrainement, 288, 211.5, 348, 90),
      Shape3(
          forme(*this, U"Shape3", ShapeType::Rectangle, kRougeSombre, kSaumon, {310, 6, 246, 54})),
      Titre(etiquette(*this, U"Titre", U"Entrainement", {U"Tahoma", 29.25, false, false, false},
                      {192, 0, 0}, kSaumon, {318, 12, 230, 42})),
      Shape5(forme(*this, U"Shape5", ShapeType::RoundedRectangle, {0, 0, 128}, {224, 240, 255},
                   {212, 176, 350, 108})),
      Label2(etiquette(*this, U"Label2",
                       U"Tu dois compléter  20 multiplications tirées au hasard. Choisis "
                       U"auparavant, les tables à utiliser.",
                       {U"Times New Roman", 18, false, false, false}, {0, 0, 0}, {224, 240, 255},
                       {222, 186, 330, 88}, Alignment::Left)),
      Shape4(forme(*this, U"Shape4", ShapeType::RoundedRectangle, kRougeSombre, kRougeSombre,
                   {66, 138, 96.75, 228.75})),
      Label1(etiquette(*this, U"Label1", U"Tables", {U"Times New Roman", 15.75, true, false, false},
                       {255, 255, 0}, kRougeSombre, {72, 150, 84, 22})),
      Shape2(forme(*this, U"Shape2", ShapeType::Oval, kCyan, kCyan, {300, 432, 240, 72})),
      score(etiquette(*this, U"score", U"", {U"Times New Roman", 36, false, false, false},
                      kRougeSombre, kCyan, {336, 444, 170, 46}, Alignment::Left)),
      Shape6(forme(*this, U"Shape6", ShapeType::Oval, {192, 192, 0}, kJaunePale,
                   {222, 156, 420, 190})),
      Texte_bilan(etiquette(*this, U"Texte_bilan", U"", {U"Arial", 27.75, false, false, false},
                            {192, 0, 0}, kJaunePale, {306, 174, 252, 150})) {
    caption = U"Entrainement";
    for (int k = 2; k <= 9; ++k) {
        CheckBox& t = add<CheckBox>(U"Table", k);
        t.left = 93;
        t.top = 178.5 + 22.5 * (k - 2);
        t.width = 45;
        t.height = 21;
        t.caption = num::plainText(k);
        t.font = {U"Arial", 15.75, true, false, false};
        t.foreColor = kSaumon;
        t.backColor = kRougeSombre;
        t.alignment = Alignment::Right;
        t.checked = k <= 5;
        t.onClick = [this, k] { Table_Click(k); };
        Table[static_cast<std::size_t>(k)] = &t;
    }
    for (Control* c : std::initializer_list<Control*>{&Shape2, &score, &Shape6, &Texte_bilan})
        c->visible = false;
    ajouteLien(*this, U"Picture2", U"Label3", U"Accueil", kImageAccueil, 18, kHautLiens,
               U"Accueil");
    const LienImage record = ajouteLien(*this, U"Picture1", U"Label4", U"Record", kImageRecord, 950,
                                        kHautLiens, U"record");
    Picture1 = &record.image;
    Label4 = &record.etiquette;
    Picture1->visible = false;
    Label4->visible = false;
}

void Entrainement::Form_Load() {
    for (std::size_t k = 1; k <= 9; ++k)
        tablesChoisies[k] = k >= 2 && k <= 5 ? 1 : 0;
    tablesChoisies[1] = 4;
    Demarrer.visible = true;
    initialiseEcran();
}

void Entrainement::initialiseEcran() {
    Question.setCaption(U"");
    for (Control* c : std::initializer_list<Control*>{&score, &Shape2, &Shape6, Picture1, Label4})
        c->visible = false;
    Shape4.visible = true;
    Label1.visible = true;
    for (int k = 2; k <= 9; ++k)
        Table[static_cast<std::size_t>(k)]->visible = true;
    Demarrer.caption = U"Commencer";
    // Without a ticked table there is nothing to draw from.
    Demarrer.visible = tablesChoisies[1] > 0;
    for (std::size_t x = 1; x <= 9; ++x)
        for (std::size_t y = 1; y <= 9; ++y)
            grilleErreurs[x][y] = 0;
    validation = 1;
    clignotement = 1000;
    clignotement2 = 1000;
    numero = 0;
    succes = 0;
}

void Entrainement::Table_Click(int index) {
    float& t = tablesChoisies[static_cast<std::size_t>(index)];
    t = 1 - t;
    tablesChoisies[1] += t == 1 ? 1 : -1;
    if (tablesChoisies[1] > 0) {
        Demarrer.visible = true;
        Demarrer.setFocus();
    } else {
        Demarrer.visible = false;
    }
}

void Entrainement::Demarrer_Click() {
    if (numero == 0 && tirageTables(tablesChoisies).empty()) return;
    validation = 0;
    for (Control* c : std::initializer_list<Control*>{&image_reussite, &image_echec, &Texte_bilan})
        c->visible = false;
    if (numero == 0) {
        tirage = tirageTables(tablesChoisies);
        Label2.visible = false;
        Shape5.visible = false;
        nouvelleQuestion();
    } else if (numero == 20) {
        initialiseEcran();
    } else {
        nouvelleQuestion();
    }
}

void Entrainement::nouvelleQuestion() {
    numero += 1;
    poseQuestion(questionEntrainement(tirage, tablesChoisies[1], derniercalcul, app().random()));
}

void Entrainement::montreScore() {
    score.setCaption(num::signedText(succes) + U" sur" + num::signedText(numero));
}

void Entrainement::verifieReponse() {
    Touche_Valider.setFocus();
    Shape2.visible = true;
    score.visible = true;
    if (static_cast<float>(num::numericValue(reponse)) != bonnereponse) {
        montreScore();
        signaleErreur();
        return;
    }
    succes += 1;
    montreScore();
    if (numero < 20) {
        nouvelleQuestion();
        return;
    }
    Demarrer.caption = U"Recommencer";
    Demarrer.visible = true;
    Demarrer.setFocus();
    validation = 1;
    etablitBilan();
    if (succes == 20) {
        clignoteReussite();
        const bool toutes = tablesChoisies[1] == 8;
        Texte_bilan.setCaption(toutes ? U"Bravo, tu peux maintenant tenter le record "
                                      : U"Bravo, tu peux ajouter une nouvelle table ");
        Picture1->visible = toutes;
        Label4->visible = toutes;
    } else {
        clignoteEchec();
        montreBilan(true);
    }
}

void Entrainement::signaleErreur() {
    montreReponseFausse();
    validation = 1;
    Demarrer.enabled = false;
    clignoteEchec();
    grilleErreurs[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] -= 1;
    if (numero < 20) {
        Demarrer.caption = U"Continuer";
    } else {
        etablitBilan();
        montreBilan(false);
        Demarrer.caption = U"Recommencer";
    }
    Demarrer.visible = true;
}

void Entrainement::etablitBilan() {
    Bilan bilan{mintable, mincalcul, c, a, b};
    kestrum::etablitBilan(grilleErreurs, bilan);
    mintable = bilan.mintable;
    mincalcul = bilan.mincalcul;
    c = bilan.c;
    a = bilan.a;
    b = bilan.b;
    Texte_bilan.visible = true;
    Shape6.visible = true;
}

void Entrainement::montreBilan(bool derniereJuste) {
    Texte_bilan.setCaption(texteBilan({mintable, mincalcul, c, a, b}, derniereJuste));
}

void Entrainement::suiteEchec() {
    Demarrer.enabled = true;
    Demarrer.setFocus();
}

void Entrainement::suiteReussite() {
    Demarrer.enabled = true;
    Demarrer.setFocus();
}

void Entrainement::visitVariables(const VarVisitor& visit) {
    EcranMultiplication::visitVariables(visit);
    visiteVariable(visit, "succes", succes);
    visiteVariable(visit, "tablesChoisies", tablesChoisies);
    visiteVariable(visit, "grilleErreurs", grilleErreurs);
    visiteVariable(visit, "mintable", mintable);
    visiteVariable(visit, "mincalcul", mincalcul);
    visiteVariable(visit, "c", c);
}

void Entrainement::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranClavier::verifieInvariants(fautes);
    float cochees = 0;
    for (std::size_t k = 2; k <= 9; ++k) {
        cochees += tablesChoisies[k];
        if ((tablesChoisies[k] == 1) != Table[k]->checked)
            fautes.push_back("table " + std::to_string(k) + " ticked apart from its box");
    }
    if (cochees != tablesChoisies[1]) fautes.push_back("the count of ticked tables is wrong");
    if (numero < 0 || numero > 20) fautes.push_back("numero out of 0..20");
    if (succes > numero) fautes.push_back("more right answers than questions");
    if (validation == 0 && tirage.empty()) fautes.push_back("a question without tables");
}

void Entrainement::ecransVises(std::vector<Text>& noms) const {
    EcranMultiplication::ecransVises(noms);
    noms.push_back(U"record");
}

} // namespace kestrum
