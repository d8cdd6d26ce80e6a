#include "framework/droite_graduee.h"

#include <algorithm>

namespace {
LineControl& trait(Form& f, Text nom, int index, double x1, double y1, double x2, double y2,
                   Rgb couleur, int epaisseur) {
    LineControl& l = f.add<LineControl>(std::move(nom), index);
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.borderColor = couleur;
    l.borderWidth = epaisseur;
    return l;
}
} // namespace

Label& ajouteTitreNombresRelatifs(Form& f) {
    Label& titre = f.add<Label>(U"titre");
    titre.font = {U"Trebuchet MS", 15.75, false, false, false};
    titre.foreColor = {64, 0, 0};
    titre.backColor = {255, 224, 192};
    titre.border = true;
    titre.alignment = Alignment::Center;
    titre.autoSize = true;
    titre.move(408, 18);
    titre.setCaption(U"Les  nombres  relatifs");
    return titre;
}

void ajouteDroiteGraduee(Form& f, const DroiteGraduee& d) {
    trait(f, U"droite", -1, d.gauche, d.y, d.droite, d.y, d.couleur, d.epaisseur);
    for (int i = 0; i < 2; ++i) {
        const double bout = d.y + (i == 0 ? -d.demiPointe : d.demiPointe);
        trait(f, U"pointe", i, d.xPointe, bout, d.droite, d.y, d.couleur, d.epaisseur);
    }
    const double sens = d.dessus ? -1 : 1;
    int index = 0;
    for (int i = 0; i < d.nombre; ++i) {
        const int valeur = d.premiereValeur + d.pasValeur * i;
        const auto marque =
            std::find_if(d.marques.begin(), d.marques.end(),
                         [&](const MarqueGraduation& m) { return m.valeur == valeur; });
        const bool marquee = marque != d.marques.end();
        const double longueur = marquee ? marque->longueur : d.longueur;
        const double x = d.xGraduation(i);
        trait(f, U"graduation", index++, x, d.y, x, d.y + sens * longueur,
              marquee ? marque->couleur : d.couleurGraduation, 1);

        Label& l = f.add<Label>(U"valeur", i);
        l.transparent = true;
        l.foreColor = d.couleurValeurs;
        l.font = {U"Tahoma", marquee ? marque->taille : d.taille, false, false, false};
        l.autoSize = true;
        l.setCaption(num::plainText(valeur));
        l.left = x - l.width / 2;
        l.top = d.dessus ? d.y - longueur - 1 - l.height : d.y + longueur + 1;
    }
    for (double x : d.autresGraduations)
        trait(f, U"graduation", index++, x, d.y, x, d.y + sens * d.longueur, d.couleurGraduation,
              1);
}
