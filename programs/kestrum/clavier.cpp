#include "programs/kestrum/clavier.h"

#include "framework/editeur_nombre.h"
#include "framework/visite_variables.h"
#include "programs/kestrum/images.h"
#include "programs/kestrum/questions.h"

namespace kestrum {

namespace {

const Rgb kFondTouches{192, 192, 255};

Button& ajouteTouche(Form& f, const Text& nom, const Text& caption, double taille, double x,
                     double y, double largeur) {
    Button& b = f.add<Button>(nom);
    b.left = x;
    b.top = y;
    b.width = largeur;
    b.height = 30;
    b.caption = caption;
    b.font = {U"Times New Roman", taille, false, false, false};
    b.backColor = kFondTouches;
    b.cursor = Cursor::Hand;
    return b;
}

PictureBox& ajouteImage(Form& f, const Text& nom, const Picture& picture, double x, double y,
                        double largeur, double hauteur) {
    PictureBox& p = f.add<PictureBox>(nom);
    p.left = x;
    p.top = y;
    p.width = largeur;
    p.height = hauteur;
    p.border = false;
    p.picture = picture;
    p.cursor = Cursor::Hand;
    p.visible = false;
    return p;
}

} // namespace

EcranClavier::EcranClavier(App& app, Text name, const DispositionClavier& d)
    : Form(app, std::move(name)), Touche_Effacer(ajouteTouche(*this, U"Touche_Effacer", U"Effacer",
                                                              12, d.x0, d.y0 + d.rangBas, 54.75)),
      Touche_Valider(
          ajouteTouche(*this, U"Touche_Valider", U"Valider", 12, d.x0 + 60, d.y0 + d.rangBas, 85)),
      Shape1(add<Shape>(U"Shape1")), calculatrice(add<Label>(d.nomCalculatrice)),
      image_reussite(ajouteImage(*this, U"image_reussite", kImageReussite, d.reussiteX, d.reussiteY,
                                 135, 113.25)),
      image_echec(
          ajouteImage(*this, U"image_echec", kImageEchec, d.echecX, d.echecY, 118.5, 114.75)),
      Timer2(add<Timer>(U"Timer2")), Timer3(add<Timer>(U"Timer3")) {
    enregistreImages();
    for (int k = 0; k <= 9; ++k) {
        const double x = d.x0 + 30 * (k % 5);
        const double y = d.y0 + (k < 5 ? 0 : d.rang2[static_cast<std::size_t>(k - 5)]);
        const Text chiffre(1, static_cast<char32_t>(U'0' + k));
        Button& t = ajouteTouche(*this, U"Touche_" + chiffre, chiffre, 21.75, x, y, 25);
        t.onClick = [this, k] { Touche_Click(k); };
        Touche[static_cast<std::size_t>(k)] = &t;
    }
    Touche_Effacer.onClick = [this] { Touche_Effacer_Click(); };
    Touche_Valider.onClick = [this] { Touche_Valider_Click(); };

    Shape1.shape = ShapeType::RoundedRectangle;
    Shape1.filled = true;
    Shape1.fillColor = {128, 0, 0};
    Shape1.borderColor = {128, 0, 0};
    Shape1.left = d.x0 - 18;
    Shape1.top = d.y0 - 42;
    Shape1.width = 180.75;
    Shape1.height = 162.75;
    calculatrice.left = d.x0 - 10;
    calculatrice.top = d.y0 - 36;
    calculatrice.width = 165;
    calculatrice.height = 24;
    calculatrice.alignment = Alignment::Center;
    calculatrice.font = {U"Times New Roman", 15.75, false, false, false};
    calculatrice.foreColor = {255, 255, 192};
    calculatrice.backColor = {128, 0, 0};
    calculatrice.toolTip = U"On peut aussi entrer les réponses au clavier  manuel";
    calculatrice.setCaption(U"clavier numérique");

    for (Timer* t : {&Timer2, &Timer3}) {
        t->interval = 10;
        t->enabled = true;
    }
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer3.onTimer = [this] { Timer3_Timer(); };
}

bool EcranClavier::entre(char32_t c) {
    ReglesNombre r;
    r.longueurMax = static_cast<int>(max);
    r.zero = zeroEnTete() ? ZeroEnTete::Permis : ZeroEnTete::Refuse;
    r.touchesVerification = U"\n";
    r.bloque = validation != 0;
    const EditionNombre e = editeNombre(reponse, c, r);
    if (e.verify) {
        verifieReponse();
        return true;
    }
    if (e.ligne.size() > reponse.size()) {
        touche = Text(1, e.ligne.back());
        redessine();
        return true;
    }
    if (e.ligne.size() < reponse.size()) {
        reponse = e.ligne;
        touche.clear();
        redessine();
        return true;
    }
    return false;
}

void EcranClavier::Touche_Click(int chiffre) {
    entre(static_cast<char32_t>(U'0' + chiffre));
}

void EcranClavier::Touche_Effacer_Click() {
    entre(U'\b');
}

void EcranClavier::Touche_Valider_Click() {
    entre(U'\n');
}

void EcranClavier::Form_KeyPress(char32_t c) {
    touche.clear();
    if (clavierVersValider) Touche_Valider.setFocus();
    const bool change = entre(c == 8 ? U'\b' : c == 10 ? U'\n' : c);
    if (!change && clavierVersValider && validation == 0) redessine();
}

void EcranClavier::clignoteReussite() {
    clignotement2 = 0;
    image_reussite.visible = true;
}

void EcranClavier::Timer2_Timer() {
    clignotement += 1;
    switch (etapeClignotement(clignotement)) {
    case Clignote::Cache:
        image_echec.visible = false;
        break;
    case Clignote::Montre:
        image_echec.visible = true;
        break;
    case Clignote::Suite:
        suiteEchec();
        break;
    case Clignote::Rien:
        break;
    }
}

void EcranClavier::Timer3_Timer() {
    clignotement2 += 1;
    switch (etapeClignotement(clignotement2)) {
    case Clignote::Cache:
        image_reussite.visible = false;
        break;
    case Clignote::Montre:
        image_reussite.visible = true;
        break;
    case Clignote::Suite:
        suiteReussite();
        break;
    case Clignote::Rien:
        break;
    }
}

void EcranClavier::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "reponse", reponse);
    visiteVariable(visit, "touche", touche);
    visiteVariable(visit, "max", max);
    visiteVariable(visit, "validation", validation);
    visiteVariable(visit, "calcul", calcul);
    visiteVariable(visit, "bonnereponse", bonnereponse);
    visiteVariable(visit, "a", a);
    visiteVariable(visit, "b", b);
    visiteVariable(visit, "choix", choix);
    visiteVariable(visit, "clignotement", clignotement);
    visiteVariable(visit, "clignotement2", clignotement2);
}

void EcranClavier::verifieInvariants(std::vector<std::string>& fautes) const {
    if (static_cast<float>(reponse.size()) > max)
        fautes.push_back("reponse " + toUtf8(reponse) + " is longer than max");
    if (!reponse.empty() && reponse[0] == U'0' && !zeroEnTete())
        fautes.push_back("reponse " + toUtf8(reponse) + " starts with 0");
    if (validation != 0 && validation != 1) fautes.push_back("validation is neither 0 nor 1");
}

LienImage ajouteLien(Form& f, const char32_t* image, const char32_t* etiquette,
                     const char32_t* texte, const Picture& picture, double x, double y,
                     const Text& vers) {
    PictureBox& p = f.add<PictureBox>(image);
    p.left = x;
    p.top = y;
    p.width = 48;
    p.height = 40;
    p.border = false;
    p.picture = picture;
    p.cursor = Cursor::Hand;
    p.onClick = [&f, vers] {
        f.app().show(vers);
        f.app().unload(f);
    };
    Label& l = f.add<Label>(etiquette);
    l.left = x - 12;
    l.top = y + 42;
    l.width = 72;
    l.height = 18;
    l.alignment = Alignment::Center;
    l.transparent = true;
    l.font = {U"Times New Roman", 12, true, false, false};
    l.setCaption(texte);
    return {p, l};
}

} // namespace kestrum
