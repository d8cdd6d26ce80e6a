#include "programs/kestrum/accueil.h"

#include "drawing/app.h"
#include "programs/kestrum/controles.h"
#include "programs/kestrum/images.h"

namespace kestrum {

namespace {

struct Niveau {
    const char32_t *picture, *cadre, *niveau, *nom, *description;
    const char32_t *texteNiveau, *texteNom, *texteDescription;
    double x, y;          // the picture
    double niveauX;       // "Niveau n"
    const Picture& image; //
};

const Niveau kNiveaux[] = {
    {U"Picture1", U"Shape2", U"Label3", U"Label2", U"Label8", U"Niveau 1", U"Aller-Retour",
     U"Pour apprendre l'ensemble des résultats avant de parler de multiplication.", 60, 150, 120,
     kImageNiveau1},
    {U"Picture2", U"Shape3", U"Label6", U"Label4", U"Label9", U"Niveau 2", U"Entrainement",
     U"Un questionnaire classique, avec la possibilité de choisir ses tables.", 354, 156, 408,
     kImageNiveau2},
    {U"Picture3", U"Shape4", U"Label7", U"Label5", U"Label10", U"Niveau 3", U"Record",
     U"Pour travailler sécurité et rapidité.", 642, 156, 702, kImageNiveau3},
};

constexpr double kCadreL = 240.75, kCadreH = 168.75;

} // namespace

Accueil::Accueil(App& app)
    : Form(app, U"Accueil"), Shape1(add<Shape>(U"Shape1")), Label1(add<Label>(U"Label1")),
      Command1(add<Button>(U"Command1")) {
    enregistreImages();
    style = WindowStyle::FullScreen;
    caption = U"Les Kestrum";
    keysClickFocusedButton = false;
    setBackColor({224, 224, 224});

    Label1.left = 300;
    Label1.top = 30;
    Label1.width = 330.75;
    Label1.height = 42.75;
    Label1.font = {U"Tahoma", 24, false, false, false};
    Label1.foreColor = {128, 0, 0};
    Label1.backColor = {255, 224, 192};
    Label1.alignment = Alignment::Center;
    Label1.setCaption(U"Les Kestrum");
    Shape1.shape = ShapeType::RoundedRectangle;
    Shape1.borderColor = {128, 0, 0};
    Shape1.borderWidth = 4;
    Shape1.filled = true;
    Shape1.fillColor = {255, 224, 192};
    Shape1.left = 292;
    Shape1.top = 24;
    Shape1.width = 346.75;
    Shape1.height = 54.75;

    for (std::size_t i = 0; i < 3; ++i) {
        const Niveau& n = kNiveaux[i];
        const double gauche = n.x - 6;
        Shape& cadre = add<Shape>(n.cadre);
        cadre.shape = ShapeType::RoundedRectangle;
        cadre.borderColor = {0, 64, 64};
        cadre.borderWidth = 3;
        cadre.filled = true;
        cadre.fillColor = {255, 255, 255};
        cadre.left = gauche;
        cadre.top = n.y - 6;
        cadre.width = kCadreL;
        cadre.height = kCadreH;
        etiquette(*this, n.niveau, n.texteNiveau, {U"Times New Roman", 15.75, false, false, false},
                  {0, 0, 64}, std::nullopt, {n.niveauX, 120, 110, 24});
        PictureBox& p = add<PictureBox>(n.picture);
        p.left = n.x;
        p.top = n.y;
        p.width = kCadreL - 12;
        p.height = kCadreH - 12;
        p.border = false;
        p.backColor = {255, 255, 255};
        p.picture = n.image;
        p.cursor = Cursor::Hand;
        Picture[i] = &p;
        etiquette(*this, n.nom, n.texteNom, {U"Tahoma", 20.25, false, false, false}, {0, 0, 0},
                  std::nullopt, {gauche, 324, kCadreL, 30});
        etiquette(*this, n.description, n.texteDescription,
                  {U"Trebuchet MS", 12, false, false, false}, {0, 0, 0}, std::nullopt,
                  {gauche, 360, kCadreL, 60});
    }
    Picture[0]->onClick = [this] { Picture1_Click(); };
    Picture[1]->onClick = [this] { Picture2_Click(); };
    Picture[2]->onClick = [this] { Picture3_Click(); };

    Command1.left = 432;
    Command1.top = 456;
    Command1.width = 60.75;
    Command1.height = 24.75;
    Command1.caption = U"Quitter";
    Command1.font = {U"Trebuchet MS", 12, true, true, false};
    Command1.backColor = {192, 192, 192};
    Command1.onClick = [this] { Command1_Click(); };
}

void Accueil::ouvreNiveau(const Text& ecran) {
    app().show(ecran);
    app().unload(*this);
}

void Accueil::Picture1_Click() {
    ouvreNiveau(U"suites");
}
void Accueil::Picture2_Click() {
    ouvreNiveau(U"entrainement");
}
void Accueil::Picture3_Click() {
    ouvreNiveau(U"record");
}

void Accueil::Command1_Click() {
    app().show(U"Form1");
}

void Accueil::ecransVises(std::vector<Text>& noms) const {
    noms.insert(noms.end(), {U"suites", U"entrainement", U"record", U"Form1"});
}

} // namespace kestrum
