#include "programs/wistan/cible.h"

#include <string>

namespace wistan {

void dessineCible(Form& f) {
    static const struct {
        double rayon;
        int couleur;
    } disques[] = {{152, 12}, {150, 15}, {120, 0}, {90, 11}, {60, 12}, {30, 14}, {1, 0}};
    for (const auto& d : disques) {
        f.setFillColorIndex(d.couleur);
        f.circle(750, 250, d.rayon, paletteColor(d.couleur));
    }
}

void ajouteValeursCible(Form& f, const PlacesValeurs& places) {
    static const char32_t* const valeurs[] = {U"+10", U"+5", U"+1", U"0", U"-5"};
    for (int i = 0; i < 17; ++i) {
        const Text nom = i == 0 ? Text(U"Label1") : U"Label" + fromUtf8(std::to_string(i + 8));
        Label& l = f.add<Label>(nom);
        const int rang = i == 0 ? 0 : (i - 1) / 4 + 1;
        l.font = {U"Trebuchet MS", 9.75, true, false, false};
        l.foreColor = rang == 3 ? kBlanc : kNoir;
        l.transparent = true;
        l.autoSize = true;
        l.move(places[i].x, places[i].y);
        l.setCaption(valeurs[rang]);
    }
}

Label& ajouteTitre(Form& f, double y) {
    Label& titre = f.add<Label>(U"titre");
    titre.font = {U"Trebuchet MS", 24, false, false, false};
    titre.foreColor = {64, 0, 0};
    titre.backColor = {255, 224, 192};
    titre.alignment = Alignment::Center;
    titre.move(168, y);
    titre.width = 264;
    titre.height = 36.75;
    titre.setCaption(U"Les Wistan");
    return titre;
}

void prepareDessin(Form& f) {
    f.setBackColorIndex(15);
    f.setFillStyle(FillStyle::Solid);
    f.setDrawStyle(DrawStyle::Invisible);
    f.setFont(U"Times New Roman", 48);
    f.setFontBold(true);
}

} // namespace wistan
