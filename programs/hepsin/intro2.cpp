#include "programs/hepsin/intro2.h"

#include <string>

#include "programs/hepsin/controles.h"

namespace hepsin {

namespace {
struct Regle {
    const char32_t* texte; // empty: a frame
    double left, top, width, height;
    Rgb couleur;
    Rgb fond = {255, 255, 255};
    bool souligne = false;
    bool centre = false;
};

constexpr Rgb kBrun{128, 0, 0}, kBleuNuit{0, 0, 128}, kNoirTexte{0, 0, 0};

const Regle kRegles[] = {
    {U"Pour passer cette deuxième partie , tu vas devoir marquer 20 points en devinant la "
     U"valeur d'un angle sans utiliser le rapporteur",
     120,
     42,
     456.75,
     66.75,
     kNoirTexte,
     {255, 255, 128},
     false,
     true},
    {U"", 120, 162, 456.75, 84.75, kNoirTexte},
    {U"On marque 5 points  si on trouve la valeur exacte", 138, 168, 456.75, 24.75, kBrun},
    {U" 2 points  si on se trouve à moins de 5 degrés", 168, 192, 348.75, 24.75, kBrun},
    {U" 1 point    si on se trouve à moins de 10 degrés", 168, 216, 354.75, 24.75, kBrun},
    {U"Mais attention :", 6, 282, 126.75, 24.75, kNoirTexte, {255, 255, 255}, true},
    {U"", 120, 318, 456.75, 66.75, kNoirTexte},
    {U"On perd  1 point   si on se trompe de plus de 20 degrés", 138, 324, 420.75, 24.75,
     kBleuNuit},
    {U"5 points  si on confond aigu et obtus", 186, 354, 282.75, 24.75, kBleuNuit},
};

} // namespace

Intro2::Intro2(App& app, VariablesHepsin& v)
    : Form(app, U"INTRO2"), fleche(add<Image>(U"flèche")), arret(add<Image>(U"arret")), v(v) {
    style = WindowStyle::ToolWindow;
    caption = U"INTRO2";
    setBackColor({255, 255, 255});
    setForeColor({0, 0, 0});
    int i = 0;
    for (const Regle& r : kRegles) {
        Label& l = add<Label>(U"texte", i++);
        l.left = r.left;
        l.top = r.top;
        l.width = r.width;
        l.height = r.height;
        l.font = {U"Times New Roman", 18, true, false, r.souligne};
        l.foreColor = r.couleur;
        l.backColor = r.fond;
        const bool cadre = Text(r.texte).empty();
        l.border = cadre || r.centre;
        l.transparent = cadre;
        l.wordWrap = r.centre;
        if (r.centre) l.alignment = Alignment::Center;
        l.setCaption(r.texte);
        texte.push_back(&l);
    }
    placeFleche(fleche, kFleche, 702, 408);
    placeFleche(arret, kStop, 6, 408);
    fleche.onClick = [this] { fleche_Click(); };
    arret.onClick = [this] { arret_Click(); };
}

void Intro2::arret_Click() {
    app().show(U"accueil");
}

void Intro2::fleche_Click() {
    devoileRegles();
}

void Intro2::Form_KeyPress(char32_t c) {
    if (c == 27)
        app().show(U"accueil");
    else
        devoileRegles();
}

void Intro2::Form_Load() {
    v.etapeCourante = 1;
    for (int i = 1; i <= 8; ++i)
        texte[i]->visible = false;
}

void Intro2::devoileRegles() {
    if (v.etapeCourante == 1) {
        for (int i = 1; i <= 4; ++i)
            texte[i]->visible = true;
    } else if (v.etapeCourante == 2) {
        for (int i = 5; i <= 8; ++i)
            texte[i]->visible = true;
    } else if (v.etapeCourante == 3) {
        app().show(U"PARTIE2");
    }
    ++v.etapeCourante;
}

void Intro2::verifieInvariants(std::vector<std::string>& fautes) const {
    if (v.etapeCourante < 0 || v.etapeCourante > 3)
        fautes.push_back("etapeCourante hors de 0..3: " + std::to_string(v.etapeCourante));
}

void Intro2::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"accueil");
    noms.push_back(U"PARTIE2");
}

} // namespace hepsin
