#include "framework/fin_niveau.h"

ReglesFin finRemiseAZero(const Text& accueil, bool chargement) {
    ReglesFin r;
    r.texte = kTexteFinNiveau;
    r.fleche = {true, U"", accueil};
    r.touches = {false, U"", accueil};
    r.remiseAChaqueTouche = true;
    r.remise = chargement ? RemiseFin::Chargement : RemiseFin::Aucune;
    return r;
}

ReglesFin finNiveauAlgebre(const Text& texte, const Text& accueil) {
    ReglesFin r;
    r.texte = texte;
    r.fleche = {false, U"", accueil};
    r.touches = r.fleche;
    return r;
}

namespace {
Label* ajouteTexte2(Form& f, const ReglesFin& r, const DispositionFin& d) {
    if (!r.felicitations) return nullptr;
    Label& l = f.add<Label>(U"texte2");
    l.setTwips(d.texteL, d.texteT, d.texteW, d.texteH);
    l.backColor = {255, 255, 224};
    l.foreColor = {128, 0, 0};
    l.border = true;
    l.alignment = Alignment::Center;
    l.font = {U"Times New Roman", 30, true, false, false};
    l.setCaption(U"Félicitations");
    return &l;
}

Label* ajouteEtiquette(Form& f, const ReglesFin& r, const DispositionFin& d) {
    if (r.texte.empty()) return nullptr;
    Label& l = f.add<Label>(U"Etiquette1");
    l.setTwips(d.etiqL, d.etiqT, d.etiqW, d.etiqH);
    l.backColor = {255, 255, 224};
    l.foreColor = {128, 0, 0};
    l.alignment = Alignment::Center;
    l.font = {U"Times New Roman", 18, true, false, false};
    l.setCaption(r.texte);
    return &l;
}
} // namespace

EcranFin::EcranFin(App& app, Text name, ReglesFin regles, const DispositionFin& d, Int16& score)
    : Form(app, std::move(name)), texte2(ajouteTexte2(*this, regles, d)),
      Etiquette1(ajouteEtiquette(*this, regles, d)), fleche(add<Image>(U"flèche")),
      regles_(std::move(regles)), score_(score) {
    style = regles_.style;
    caption = this->name();
    setFont(U"Times New Roman", 36);
    setFontBold(true);
    fleche.setTwips(d.flecheL, d.flecheT, 480, 480);
    fleche.picture = kFleche;
    fleche.onClick = [this] { fleche_Click(); };
}

void EcranFin::fleche_Click() {
    sors(app(), regles_.fleche, score_);
}

void EcranFin::Form_KeyDown(int keyCode) {
    if (regles_.clavier == ClavierFin::ToutesTouches)
        sors(app(), regles_.touches, score_);
    else if (keyCode == key::Right)
        fleche_Click();
}

void EcranFin::Form_KeyPress(char32_t c) {
    if (regles_.clavier == ClavierFin::ToutesTouches) return;
    if (regles_.remiseAChaqueTouche) score_ = 0;
    if (c == 27 || c == 13) sors(app(), regles_.touches, score_);
}

// As Esc goes: the screens that read key presses set the score to 0 at each first.
void EcranFin::closeBox() {
    if (regles_.clavier == ClavierFin::FlecheEntreeEchap && regles_.remiseAChaqueTouche) score_ = 0;
    sors(app(), regles_.touches, score_);
}

void EcranFin::Form_Load() {
    if (regles_.remise == RemiseFin::Chargement) score_ = 0;
}

void EcranFin::Form_Activate() {
    if (regles_.remise == RemiseFin::Activation) score_ = 0;
}

void EcranFin::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(regles_.fleche.montre);
    noms.push_back(regles_.touches.montre);
}

void enregistreFins(App& app, Int16& score, std::initializer_list<FinAEnregistrer> fins) {
    for (const FinAEnregistrer& f : fins) {
        const Text nom = f.nom;
        const ReglesFin regles = f.regles;
        const DispositionFin* d = &f.d;
        app.registerScreen(nom, [nom, regles, d, &score](App& a) {
            return std::make_unique<EcranFin>(a, nom, regles, *d, score);
        });
    }
}

void enregistreFinsAlgebre(App& app, Int16& score, const Text& accueil, const DispositionFin& d1,
                           const DispositionFin& d2, const DispositionFin& d3) {
    enregistreFins(
        app, score,
        {{U"FIN1", finNiveauAlgebre(U"Tu as passé avec succés le premier niveau", accueil), d1},
         {U"FIN2", finNiveauAlgebre(U"Tu as passé avec succés le second niveau", accueil), d2},
         {U"FIN3", finNiveauAlgebre(U"Tu as passé avec succés tous les niveaux", accueil), d3}});
}
