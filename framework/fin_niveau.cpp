#include "framework/fin_niveau.h"

EcranFin::EcranFin(App& app, Text name, Variante variante, Text texte, const DispositionFin& d,
                   Int16& score, Text accueil, bool avecLoad)
    : Form(app, std::move(name)), texte2(add<Label>(U"texte2")),
      Etiquette1(add<Label>(U"Etiquette1")), fleche(add<Image>(U"flèche")), variante_(variante),
      score_(score), accueil_(std::move(accueil)), avecLoad_(avecLoad) {
    style = WindowStyle::FullScreen;
    caption = this->name();
    setFont(U"Times New Roman", 36);
    setFontBold(true);
    texte2.setTwips(d.texteL, d.texteT, d.texteW, d.texteH);
    texte2.backColor = {255, 255, 224};
    texte2.foreColor = {128, 0, 0};
    texte2.border = true;
    texte2.alignment = Alignment::Center;
    texte2.font = {U"Times New Roman", 30, true, false, false};
    texte2.setCaption(U"Félicitations");
    Etiquette1.setTwips(d.etiqL, d.etiqT, d.etiqW, d.etiqH);
    Etiquette1.backColor = {255, 255, 224};
    Etiquette1.foreColor = {128, 0, 0};
    Etiquette1.alignment = Alignment::Center;
    Etiquette1.font = {U"Times New Roman", 18, true, false, false};
    Etiquette1.setCaption(std::move(texte));
    fleche.setTwips(d.flecheL, d.flecheT, 480, 480);
    fleche.picture = kFleche;
    fleche.onClick = [this] { fleche_Click(); };
}

void EcranFin::fleche_Click() {
    if (variante_ == Variante::A) score_ = 0;
    app().show(accueil_);
}

void EcranFin::Form_KeyDown(int keyCode) {
    if (keyCode == key::Right) fleche_Click();
}

void EcranFin::Form_KeyPress(char32_t c) {
    if (variante_ == Variante::A) score_ = 0;
    if (c == 27 || c == 13) app().show(accueil_);
}

void EcranFin::Form_Load() {
    if (variante_ == Variante::A && avecLoad_) score_ = 0;
}
