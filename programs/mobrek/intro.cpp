#include "programs/mobrek/intro.h"

#include "programs/mobrek/images.h"

namespace mobrek {

namespace {
struct TexteRegle {
    const char32_t* nom;
    const char32_t* texte;
    double gauche, haut, largeur, hauteur;
};

enum class Style { Titre, Explication, Points, Fin };

void ajouteTexte(Form& f, const TexteRegle& t, Style style) {
    Label& l = f.add<Label>(t.nom);
    l.move(t.gauche, t.haut);
    l.width = t.largeur;
    l.height = t.hauteur;
    l.wordWrap = true;
    l.backColor = paletteColor(15);
    switch (style) {
    case Style::Titre:
        l.font = {U"Comic Sans MS", 15.75, false, false, false};
        l.foreColor = {255, 0, 0};
        l.alignment = Alignment::Center;
        break;
    case Style::Explication:
        l.font = {U"Raleway", 9.75, false, false, false};
        l.foreColor = {128, 0, 0};
        break;
    case Style::Points:
        l.font = {U"Perpetua", 15.75, true, true, false};
        l.foreColor = {0, 64, 0};
        break;
    case Style::Fin:
        l.font = {U"Perpetua", 15.75, true, true, false};
        l.foreColor = {255, 0, 0};
        break;
    }
    l.setCaption(t.texte);
}
} // namespace

Intro::Intro(App& app)
    : Form(app, U"intro_Gobelu"), Picture2(add<PictureBox>(U"Picture2")),
      Picture1(add<PictureBox>(U"Picture1")), arret(add<Image>(U"arret")),
      fleche(add<Image>(U"flèche")) {
    style = WindowStyle::SizableToolWindow;
    setBackColor(paletteColor(15));
    enregistreImages();

    Picture2.move(54, 30);
    Picture2.width = 456.75;
    Picture2.height = 114.75;
    Picture2.border = false;
    Picture2.picture = kIllustration;
    Picture1.move(54, 150);
    Picture1.width = 456.75;
    Picture1.height = 174.75;
    Picture1.picture = kExemple;

    ajouteTexte(*this, {U"Label12", U"Mode  d'empoi", 630, 6, 150, 24}, Style::Titre);
    const TexteRegle explications[] = {
        {U"Label1", U"Dans ce jeu, on doit retrouver un mot dont les lettres ont été mélangées.",
         534, 54, 420, 30},
        {U"Label2",
         U"Pour cela, il faut que le  glouton mange toutes les lettres dans le bon ordre.", 534, 90,
         420, 30},
        {U"Label3", U"Comme sur cet exemple, on doit indiquer le déplacement souhaité (ici -2)",
         534, 180, 420, 30},
        {U"Label4",
         U"Si c'est la bonne lettre, elle est inscrite dans le cadre, sinon on recommence.", 534,
         210, 420, 30},
        {U"Label5",
         U"Si on ne trouve pas la lettre suivante, on peut  cliquer sur l'oeil pour la "
         U"visualiser.",
         534, 270, 420, 30},
        {U"Label6", U"Pour trouver le mot, on peut s'aider de l'indice écrit sous le cadre.", 534,
         300, 420, 30},
    };
    for (const TexteRegle& t : explications)
        ajouteTexte(*this, t, Style::Explication);
    const TexteRegle points[] = {
        {U"Label7", U"- Pour chaque lettre trouvée, on marque 1 point", 54, 336, 700, 24},
        {U"Label8",
         U"- Si elle est trouvée sans avoir cliqué sur l'oeil, on marque 1 point de bonus", 54, 360,
         700, 24},
        {U"Label9", U"- S'il n'y a pas de lettre, on perd 2 points", 54, 384, 700, 24},
        {U"Label10",
         U"- Si la lettre n'est pas correcte, on ne perd pas de points,     sauf si on a cliqué "
         U"sur l'oeil, on perd alors 2 points",
         54, 408, 700, 48},
        {U"Label11", U"- Attention, si on sort du cadre,  on perd 5 points", 54, 456, 500, 24},
    };
    for (const TexteRegle& t : points)
        ajouteTexte(*this, t, Style::Points);
    ajouteTexte(*this,
                {U"Label13", U"La partie se termine à partir de 100 points", 576, 456, 380, 24},
                Style::Fin);

    arret.picture = kStop;
    arret.move(12, 486);
    fleche.picture = kFleche;
    fleche.move(918, 480);
    for (Image* i : {&arret, &fleche}) {
        i->width = 24;
        i->height = 24;
    }
    arret.onClick = [this] { arret_Click(); };
    fleche.onClick = [this] { fleche_Click(); };
}

void Intro::fleche_Click() {
    app().show(U"Gobelu1");
}

void Intro::arret_Click() {
    app().show(U"Aurevoir");
}

void Intro::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Gobelu1");
    noms.push_back(U"Aurevoir");
}

} // namespace mobrek
