#include "programs/hepsin/intro1.h"

#include "programs/hepsin/controles.h"

namespace hepsin {

namespace {
void regle(Label& l, double left, double top, double width, double height, const Text& texte) {
    l.left = left;
    l.top = top;
    l.width = width;
    l.height = height;
    l.backColor = {255, 255, 224};
    l.foreColor = {128, 0, 0};
    l.border = true;
    l.alignment = Alignment::Center;
    l.wordWrap = true;
    l.font = {U"Times New Roman", 18, true, false, false};
    l.setCaption(texte);
}

} // namespace

Intro1::Intro1(App& app, VariablesHepsin& v)
    : Form(app, U"INTRO1"), texte2(add<Label>(U"texte2")), texte3(add<Label>(U"texte3")),
      fleche(add<Image>(U"flèche")), arret(add<Image>(U"arret")), v(v) {
    style = WindowStyle::ToolWindow;
    caption = U"INTRO1";
    regle(texte2, 156, 84, 426.75, 42.75,
          U"Pour réussir cette première partie, il faut déterminer correctement 10 angles à "
          U"l'aide d' un rapporteur.");
    regle(texte3, 198, 240, 348.75, 24.75, U"En cas d'erreur le score est remis à zéro");
    placeFleche(fleche, kFleche, 672, 414);
    placeFleche(arret, kStop, 18, 414);
    fleche.onClick = [this] { fleche_Click(); };
    arret.onClick = [this] { arret_Click(); };
}

void Intro1::arret_Click() {
    app().show(U"accueil");
}

void Intro1::fleche_Click() {
    app().show(U"PARTIE1");
}

void Intro1::Form_KeyDown(int keyCode) {
    if (keyCode == key::Right || keyCode == key::Enter) app().show(U"PARTIE1");
}

void Intro1::Form_KeyPress(char32_t c) {
    app().show(c == 27 ? U"accueil" : U"PARTIE1");
}

void Intro1::Form_Load() {
    v.etapeCourante = 0;
}

void Intro1::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"accueil");
    noms.push_back(U"PARTIE1");
}

} // namespace hepsin
