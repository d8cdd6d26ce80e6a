#include "programs/wistan/presentation.h"

#include <algorithm>

#include "programs/wistan/cible.h"

namespace wistan {

namespace {

const Rgb kBrun{128, 0, 0};

constexpr PlacesValeurs kPlacesPresentation{{{738, 244},
                                             {786, 244},
                                             {700, 244},
                                             {742, 200},
                                             {742, 288},
                                             {668, 244},
                                             {818, 244},
                                             {742, 318},
                                             {742, 170},
                                             {852, 244},
                                             {642, 244},
                                             {746, 348},
                                             {746, 138},
                                             {882, 244},
                                             {745, 106},
                                             {745, 382},
                                             {606, 244}}};

Label& ajouteTexte(Form& f, const char32_t* nom, const char32_t* texte, double x, double y,
                   double taille, bool gras = false) {
    Label& l = f.add<Label>(nom);
    l.font = {U"Verdana", taille, gras, false, false};
    l.autoSize = true;
    l.move(x, y);
    l.setCaption(texte);
    return l;
}

} // namespace

Presentation::Presentation(App& app, VariablesWistan& v)
    : Form(app, U"présentation"), reponse_exacte(add<Label>(U"réponse_exacte")),
      fleche(add<Image>(U"flèche")), arret(add<Image>(U"arret")), v(v) {
    prepareDessin(*this);

    ajouteTitre(*this, 12);

    ajouteTexte(*this, U"Label7", U"Je vais te proposer des calculs compliqués.", 132, 102, 12);
    ajouteTexte(*this, U"Label5", U"Le but du jeu n'est pas de trouver  la réponse exacte,", 132,
                126, 12);
    ajouteTexte(*this, U"Label6", U"mais d'essayer d'en être le plus poche possible.", 78, 150, 12);
    // The warning goes on where "Attention :" ends, which in bold passes the sentence's place.
    const Label& attention = ajouteTexte(*this, U"Label2", U"Attention :", 132, 180, 12, true);
    ajouteTexte(*this, U"Label8", U" Il faut répondre en moins de 30 secondes.",
                std::max(168.0, attention.left + attention.width), 180, 12);
    ajouteTexte(*this, U"Label3", U"Quand ta réponse  clignotera sur la cible", 606, 48, 9.75);
    ajouteTexte(*this, U"Label4", U"tu marqueras les points indiqués ci-dessous.", 648, 66, 9.75);

    reponse_exacte.move(606, 420);
    reponse_exacte.width = 300;
    reponse_exacte.height = 12.75;
    reponse_exacte.setCaption(U"la réponse exacte est au centre de la cible");

    Label& choix = add<Label>(U"Label25");
    choix.font = {U"Arial Narrow", 15.75, false, false, false};
    choix.foreColor = kBrun;
    choix.autoSize = true;
    choix.move(222, 276);
    choix.setCaption(U"Choisis tes opérations");

    Shape& cadre = add<Shape>(U"Shape4");
    cadre.borderColor = kBrun;
    cadre.move(180, 306);
    cadre.width = 210.75;
    cadre.height = 96.75;

    static const struct {
        const char32_t* texte;
        double y, largeur;
    } cases[] = {{U"Additions, soustractions", 318, 162.75},
                 {U"Multiplications", 342, 144.75},
                 {U"Divisions", 366, 138.75}};
    for (int i = 1; i <= 3; ++i) {
        CheckBox& c = add<CheckBox>(U"Table", i);
        c.caption = cases[i - 1].texte;
        c.font = {U"Arial Narrow", 15.75, false, false, false};
        c.foreColor = kBrun;
        c.move(204, cases[i - 1].y);
        c.width = cases[i - 1].largeur;
        c.height = 18;
        c.onClick = [this, i] { Table_Click(i); };
        Table[i] = &c;
    }

    ajouteValeursCible(*this, kPlacesPresentation);

    arret.picture = kStop;
    arret.move(36, 468);
    arret.width = arret.height = 24;
    arret.onClick = [this] { arret_Click(); };
    fleche.picture = kFleche;
    fleche.move(912, 480);
    fleche.width = fleche.height = 24;
    fleche.onClick = [this] { fleche_Click(); };
}

void Presentation::Form_Activate() {
    app().unload(U"Accueil");
    initialisePresentation();
}

void Presentation::initialisePresentation() {
    cls();
    dessineCible(*this);
    for (int i = 1; i <= 3; ++i) {
        v.operationsChoisies[i] = 0;
        // Shown again over a closed goodbye window, the boxes start unticked as the families.
        Table[i]->checked = false;
    }
    boxFilled(1, 300, 550, 500, paletteColor(15));
}

void Presentation::Table_Click(int i) {
    v.operationsChoisies[i] = 1 - v.operationsChoisies[i];
}

void Presentation::fleche_Click() {
    if (v.operationsChoisies[1] + v.operationsChoisies[2] + v.operationsChoisies[3] > 0)
        app().show(U"Wistan");
}

void Presentation::arret_Click() {
    app().show(U"Aurevoir");
}

void Presentation::verifieInvariants(std::vector<std::string>& fautes) const {
    for (int i = 1; i <= 3; ++i)
        if (Table[i]->checked != (v.operationsChoisies[i] == 1))
            fautes.push_back("Table(" + std::to_string(i) + ") et operationsChoisies(" +
                             std::to_string(i) + ") différents");
}

void Presentation::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(U"Wistan");
    noms.push_back(U"Aurevoir");
}

} // namespace wistan
