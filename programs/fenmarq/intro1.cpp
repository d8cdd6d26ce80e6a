#include "programs/fenmarq/intro1.h"

#include <string>

namespace fenmarq {

namespace {
const Rgb kBordeaux{128, 0, 0};

void place(Control& c, double l, double t, double w, double h) {
    c.move(l, t);
    c.width = w;
    c.height = h;
}

void ajusteTexte(Label& l, const Text& caption, Rgb fond, Rgb encre) {
    l.font = {U"Times New Roman", 24, false, false, false};
    l.foreColor = encre;
    l.backColor = fond;
    l.alignment = Alignment::Center;
    l.setCaption(caption);
}
} // namespace

Intro1::Intro1(App& app, VariablesFenmarq& v)
    : Form(app, U"INTRO1"), titre(add<Label>(U"titre")), texte1(add<Label>(U"texte1")),
      texte2(add<Label>(U"texte2")), fleche(add<Image>(U"flèche")), arret(add<Image>(U"arret")),
      v(v) {
    style = WindowStyle::SizableToolWindow;
    setBackColorIndex(15);
    setFont(U"Times New Roman", 24);
    setFontBold(true);

    titre.font = font();
    titre.foreColor = kBordeaux;
    titre.backColor = {255, 255, 224};
    titre.border = true;
    titre.alignment = Alignment::Center;
    titre.setCaption(U"Ecrire un nombre en chiffres");
    place(titre, 288, 24, 342.75, 30.75);

    ajusteTexte(texte1,
                U" Je te propose des nombres écrits en lettres, tu dois les écrire en chiffres "
                U"sans oublier les espaces.",
                paletteColor(15), kBordeaux);
    place(texte1, 252, 126, 415.5, 81);
    ajusteTexte(texte2,
                U" En cas de succés, les nombres augmentent, tu dois atteindre les milliards.",
                kBordeaux, {255, 255, 128});
    place(texte2, 252, 276, 426.75, 54.75);
    texte2.visible = false;

    fleche.picture = kFleche;
    place(fleche, 810, 384, 24, 24);
    fleche.onClick = [this] { fleche_Click(); };
    arret.picture = kStop;
    place(arret, 78, 384, 24, 24);
    arret.onClick = [this] { arret_Click(); };
}

void Intro1::arret_Click() {
    app().show(U"Aurevoir");
}

void Intro1::fleche_Click() {
    devoileRegles();
}

void Intro1::Form_KeyDown(int keyCode) {
    if (keyCode == key::Right) devoileRegles();
}

void Intro1::Form_KeyPress(char32_t c) {
    if (c == key::Esc)
        app().show(U"Aurevoir");
    else
        devoileRegles();
}

void Intro1::Form_Load() {
    v.essai = 2;
}

// The step moves on before Ecrire is shown: its Load and Activate start the first number at
// attempt 1, which an increment after the show would turn into attempt 2.
void Intro1::devoileRegles() {
    // A step past the last one, as a closed exercise may leave it, is the last: the exercise.
    if (v.essai > 3) v.essai = 3;
    const int etape = v.essai;
    ++v.essai;
    switch (etape) {
    case 1:
        texte1.visible = true;
        break;
    case 2:
        texte2.visible = true;
        break;
    case 3:
        app().show(U"Ecrire");
        break;
    default:
        break;
    }
}

void Intro1::verifieInvariants(std::vector<std::string>& fautes) const {
    if (v.essai < 1 || v.essai > 3)
        fautes.push_back("essai hors de 1..3: " + std::to_string(v.essai));
}

void Intro1::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Ecrire");
    noms.push_back(U"Aurevoir");
}

} // namespace fenmarq
