#include "programs/gorwin/accueil.h"

#include "drawing/app.h"
#include "programs/gorwin/images.h"

namespace gorwin {

namespace {

struct Etiquette {
    const char32_t* nom;
    const char32_t* texte;
    double l, t, w, h;
    Rgb couleur;
    bool cadre = false;
};

const Rgb kBordeaux{128, 0, 0}, kMarine{0, 0, 128};

const Etiquette kEtiquettes[] = {
    {U"Texte2",
     U"Le but de ce jeu est de deviner le nombre en rouge, en effectuant le minimum d'essais.", 78,
     180, 318.75, 42.75, kMarine},
    {U"Label3", U"si vous le trouvez en 10 essais ou moins, vous gagnez un point", 96, 258, 270.75,
     42.75, kMarine},
    {U"Label2", U"si vous le trouvez en 5 essais ou moins, vous gagnez deux points", 96, 300,
     270.75, 42.75, kMarine},
    {U"Label4",
     U"Mais attention si vous proposez un nombre en dehors de l'intervalle vous perdez un point",
     90, 384, 276.75, 36.75, kBordeaux, true},
    {U"Label1", U"Il est possible d'agrandir l'image en cliquant sur cette loupe.", 486, 156,
     198.75, 42.75, kMarine},
};

Label& etiquette(Form& f, const char32_t* nom, const char32_t* texte, double l, double t, double w,
                 double h, Rgb couleur, const FontSpec& police) {
    Label& e = f.add<Label>(nom);
    e.move(l, t);
    e.width = w;
    e.height = h;
    e.font = police;
    e.foreColor = couleur;
    e.backColor = kBlanc;
    e.alignment = Alignment::Center;
    e.wordWrap = true;
    e.setCaption(texte);
    return e;
}

} // namespace

Accueil::Accueil(App& app, VariablesGorwin& v)
    : Form(app, U"accueil"),
      titre(etiquette(*this, U"titre", U"Encadrer un  nombre", 72, 24, 324.75, 30.75, kBordeaux,
                      {U"Arial", 24, true, false, false})),
      Image2(add<Image>(U"Image2")), Commande2(add<Button>(U"Commande2")),
      arret(add<Image>(U"arret")), v(v) {
    caption = U"accueil";
    keysClickFocusedButton = false;
    setBackColor(kBlanc);
    setFont(U"Times New Roman", 18);
    setFontBold(true);
    for (const Etiquette& e : kEtiquettes) {
        Label& l = etiquette(*this, e.nom, e.texte, e.l, e.t, e.w, e.h, e.couleur,
                             {U"Arial", 13.5, false, true, false});
        l.border = e.cadre;
    }
    enregistreImages();
    Image2.picture = kLoupe;
    Image2.move(552, 100);
    Image2.width = 43.5;
    Image2.height = 42.75;
    Commande2.caption = U"commencer";
    Commande2.font = {U"Arial", 12, true, false, false};
    Commande2.move(516, 390);
    Commande2.width = 156.75;
    Commande2.height = 24.75;
    Commande2.onClick = [this] { Commande2_Click(); };
    arret.picture = kStop;
    arret.move(12, 390);
    arret.width = 24;
    arret.height = 24;
    arret.onClick = [this] { arret_Click(); };
}

void Accueil::arret_Click() {
    app().show(U"Aurevoir");
}

void Accueil::Commande2_Click() {
    app().show(U"Gorwin");
}

void Accueil::dessineExemple() {
    app().random().randomize();
    setDrawWidth(2);
    boxFilled(41, 101, 429, 139, paletteColor(11));
    line(40, 120, 430, 120, paletteColor(9));

    const Rgb bleu = paletteColor(1);
    setForeColor(bleu);
    currentX = 40 - textWidth(num::signedText(0));
    currentY = 75;
    printNumber(0);
    currentX = 426;
    currentY = 75;
    printNumber(999);
    line(40, 100, 40, 140, bleu);
    line(40, 100, 50, 100, bleu);
    line(40, 140, 50, 140, bleu);
    line(430, 100, 430, 140, bleu);
    line(430, 100, 420, 100, bleu);
    line(430, 140, 420, 140, bleu);

    const Rgb rouge = paletteColor(12);
    setForeColor(rouge);
    line(199, 110, 199, 130, rouge);
    currentX = 194;
    currentY = 82;
    print(U"?");
}

void Accueil::Form_Activate() {
    dessineExemple();
}

void Accueil::Form_KeyPress(char32_t) {
    app().show(U"Aurevoir");
}

void Accueil::Form_Load() {
    v.nbPoints = 0;
    v.numeroEssai = 0;
}

void Accueil::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Gorwin");
    noms.push_back(U"Aurevoir");
}

} // namespace gorwin
