#include "programs/kestrum/suites.h"

#include "framework/reponse_juste.h"
#include "framework/visite_variables.h"
#include "programs/kestrum/controles.h"
#include "programs/kestrum/images.h"

namespace kestrum {

namespace {

const DispositionClavier kClavierSuites{
    708, 318, {35.25, 35.25, 35.25, 33.75, 35.25}, 72, 432, 354, 438, 360, U"Label2"};

void trait(Form& f, const Text& nom, double x1, double y1, double x2, double y2, int largeur) {
    LineControl& l = f.add<LineControl>(nom);
    l.x1 = x1 / kPixelsPerPoint;
    l.y1 = y1 / kPixelsPerPoint;
    l.x2 = x2 / kPixelsPerPoint;
    l.y2 = y2 / kPixelsPerPoint;
    l.borderWidth = largeur;
}

Button& bouton(Form& f, const char32_t* nom, const char32_t* texte, double y) {
    Button& b = f.add<Button>(nom);
    b.setPixels(552, y, 233, 46);
    b.caption = texte;
    b.font = {U"Times New Roman", 24, false, false, false};
    b.visible = false;
    return b;
}

} // namespace

Suites::Suites(App& app)
    : EcranClavier(app, U"suites", kClavierSuites),
      Titre(etiquette(*this, U"Titre", U"Aller-Retour", {U"Arial", 30, false, false, false},
                      {192, 0, 0}, {255, 224, 192}, {544, 56, 260, 48, true})),
      Consignes(etiquette(*this, U"Consignes",
                          U"Tu dois faire avancer cette voiture toujours du même nombre",
                          {U"Times New Roman", 20.25, false, false, false}, {0, 64, 0},
                          {192, 255, 192}, {160, 32, 249, 97, true})),
      Shape2(forme(*this, U"Shape2", ShapeType::RoundedRectangle, {0, 64, 0}, std::nullopt,
                   {150, 22, 269, 117, true})),
      Picture1(add<PictureBox>(U"Picture1")),
      Shape3(forme(*this, U"Shape3", ShapeType::Circle, {64, 0, 0}, {192, 0, 0},
                   {156, 307, 201, 201, true}, 4)),
      Nombre(etiquette(*this, U"Nombre", U"Choisis ton nombre", {U"Arial", 24, false, false, false},
                       {192, 255, 255}, {192, 0, 0}, {184, 352, 145, 110, true})),
      Recommencer(bouton(*this, U"Recommencer", U"Recommencer", 384)),
      Retour(bouton(*this, U"Retour", U"Revenir", 360)), Timer4(add<Timer>(U"Timer4")) {
    style = WindowStyle::FullScreen;
    caption = U"Aller-Retour";
    setBackColor({255, 255, 255});
    setScaleMode(ScaleMode::Pixels);

    forme(*this, U"Shape4", ShapeType::Rectangle, {128, 0, 0}, std::nullopt,
          {536, 48, 276, 64, true}, 4);
    trait(*this, U"route", 72, 248, 1152, 248, 4);
    for (int k = 0; k <= 10; ++k) {
        const double x = 152 + 100 * k;
        trait(*this, k < 10 ? U"grad" + num::plainText(k) : Text(U"Line1"), x, 248, x, 258, 2);
    }
    for (int k = 0; k <= 10; ++k) {
        const double x = k == 0 ? 135 : 228 + 100 * (k - 1);
        etape[static_cast<std::size_t>(k)] =
            &etiquette(*this, U"etape", k == 0 ? U"0" : U"",
                       {U"MS Sans Serif", 24, false, false, false}, {0, 0, 0}, {255, 255, 255},
                       {x, 264, k == 0 ? 34.0 : 50.0, 33, true}, Alignment::Center, k);
    }
    Picture1.setPixels(78, 196, 73, 50);
    Picture1.border = false;
    Picture1.backColor = {255, 255, 255};
    Picture1.picture = kImageVoiture;
    Shape3.visible = false;
    Nombre.visible = false;
    Recommencer.onClick = [this] { Recommencer_Click(); };
    Retour.onClick = [this] { Retour_Click(); };
    ajouteLien(*this, U"Picture2", U"Label1", U"Accueil", kImageAccueil, 18, 500, U"Accueil");

    clavierVersValider = false;
    Timer4.interval = 10;
    Timer4.enabled = true;
    Timer4.onTimer = [this] { Timer4_Timer(); };
}

void Suites::Form_Load() {
    validation = 1;
    sens = 1;
    a = 0;
    numero = 0;
    clignotement = 1000;
    clignotement2 = 1000;
    avanceEtape();
}

void Suites::placeVoiture(double gauchePixels) {
    Picture1.left = gauchePixels / kPixelsPerPoint;
}

void Suites::avanceEtape() {
    if (a != 0) {
        voiture = 150;
    } else {
        voiture = 0;
        max = 1;
        sens = 1;
    }
    graduation(numero).setCaption(num::plainText(a));
    numero += sens;
    graduation(numero).setCaption(U"?");
    if (numero > 1) max = 2;
    reponse.clear();
    touche.clear();
    a += pas * sens;
}

void Suites::Timer4_Timer() {
    voiture += 1;
    if (voiture == 151) validation = 0;
    if (voiture >= 151 && voiture <= 160) placeVoiture(Picture1.left * kPixelsPerPoint + 10 * sens);
    if (voiture == 161 && numero == 1 && sens == 1) {
        Nombre.visible = true;
        Shape3.visible = true;
    }
}

void Suites::saisitReponse() {
    Touche_Valider.setFocus();
    reponse += touche;
    if (numero == 1 && sens == 1) {
        pas = static_cast<float>(num::numericValue(reponse));
        a = pas;
    }
    bonnereponse = a;
    graduation(numero).setCaption(reponse + U"?");
}

void Suites::verifieReponse() {
    validation = 1;
    for (Control* c : std::initializer_list<Control*>{&Nombre, &Shape3, &Consignes, &Shape2})
        c->visible = false;
    if (static_cast<float>(num::numericValue(reponse)) != bonnereponse) {
        signaleErreur();
    } else if (numero == 0) {
        graduation(0).setCaption(reponse);
        Retour.visible = false;
        clignoteReussite();
        Recommencer.visible = true;
        Recommencer.enabled = false;
    } else if (numero == 10) {
        graduation(10).setCaption(reponse);
        clignoteReussite();
        Retour.visible = true;
        Retour.enabled = false;
    } else {
        avanceEtape();
    }
}

void Suites::signaleErreur() {
    graduation(numero).setCaption(reponse);
    clignoteEchec();
    validation = 1;
    Button& suite = sens == 1 ? Recommencer : Retour;
    suite.visible = true;
    suite.enabled = false;
}

void Suites::suiteEchec() {
    if (sens == 1) {
        Recommencer.enabled = true;
        Recommencer.setFocus();
        numero = 1;
        a = pas;
    } else {
        Retour.enabled = true;
        Retour.setFocus();
        numero = 10;
        a = 10 * pas;
    }
}

void Suites::suiteReussite() {
    Button& suite = numero == 10 ? Retour : Recommencer;
    suite.enabled = true;
    suite.setFocus();
}

void Suites::Recommencer_Click() {
    for (Control* c :
         std::initializer_list<Control*>{&Picture1, &image_reussite, &image_echec, &Recommencer})
        c->visible = false;
    validation = 1;
    if (numero == 1) {
        placeVoiture(206);
        numero = 1;
        graduation(0).setCaption(U"0");
    } else if (numero == 0) {
        max = 1;
    }
    Picture1.visible = true;
    for (int k = 2; k <= 10; ++k)
        graduation(static_cast<float>(k)).setCaption(U"");
    avanceEtape();
}

void Suites::Retour_Click() {
    sens = -1;
    placeVoiture(1106);
    for (Label* l : etape)
        l->setCaption(U"");
    graduation(numero).setCaption(num::plainText(a));
    validation = 1;
    image_reussite.visible = false;
    image_echec.visible = false;
    Retour.visible = false;
    avanceEtape();
}

void Suites::visitVariables(const VarVisitor& visit) {
    EcranClavier::visitVariables(visit);
    visiteVariable(visit, "numero", numero);
    visiteVariable(visit, "pas", pas);
    visiteVariable(visit, "sens", sens);
    visiteVariable(visit, "voiture", voiture);
}

void Suites::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranClavier::verifieInvariants(fautes);
    if (numero < 0 || numero > 10) fautes.push_back("the car left the line");
    if (pas < 0 || pas > 9) fautes.push_back("the chosen number is not a digit");
}

std::vector<std::string> Suites::lignesReponseJuste() const {
    if (validation != 0) return {};
    const float juste = numero == 1 && sens == 1 ? (pas > 0 ? pas : 7) : a;
    return lignesTapeReponse(reponse.size(), num::plainText(juste));
}

void Suites::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Accueil");
}

} // namespace kestrum
