#include "programs/kestrum/controles.h"

namespace kestrum {

namespace {

void place(Control& c, const Cadre& cadre) {
    if (cadre.pixels) {
        c.setPixels(cadre.x, cadre.y, cadre.largeur, cadre.hauteur);
        return;
    }
    c.left = cadre.x;
    c.top = cadre.y;
    c.width = cadre.largeur;
    c.height = cadre.hauteur;
}

} // namespace

Label& etiquette(Form& f, const Text& nom, const Text& texte, const FontSpec& police, Rgb encre,
                 Fond fond, const Cadre& cadre, Alignment alignement, int index) {
    Label& l = f.add<Label>(nom, index);
    place(l, cadre);
    l.font = police;
    l.foreColor = encre;
    if (fond.couleur)
        l.backColor = *fond.couleur;
    else
        l.transparent = true;
    l.alignment = alignement;
    l.wordWrap = true;
    l.setCaption(texte);
    return l;
}

Shape& forme(Form& f, const Text& nom, ShapeType type, Rgb bord, Fond fond, const Cadre& cadre,
             int largeurBord) {
    Shape& s = f.add<Shape>(nom);
    s.shape = type;
    s.borderColor = bord;
    s.borderWidth = largeurBord;
    if (fond.couleur) {
        s.filled = true;
        s.fillColor = *fond.couleur;
    }
    place(s, cadre);
    return s;
}

} // namespace kestrum
