#include "framework/accueil.h"

void chargementAccueil(VariablesHead& v) {
    v.nbReussites = 0;
    v.nbEssais = 0;
    v.nbSansFaute = 0;
    v.etapeCourante = 1;
}

EcranAccueil::EcranAccueil(App& app, Text name, Int16* index, Text aurevoir)
    : Form(app, std::move(name)), titre(add<Label>(U"titre")), index_(index),
      aurevoir_(std::move(aurevoir)) {
    style = WindowStyle::FullScreen;
    caption = U"accueil";
    keysClickFocusedButton = false;
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    titre.backColor = {255, 255, 224};
    titre.foreColor = {128, 0, 0};
    titre.border = true;
    titre.alignment = Alignment::Center;
    titre.font = {U"Arial", 24, true, false, false};
}

EcranAccueil::EcranAccueil(App& app, Text name, VariablesHead& v, Text aurevoir,
                           Text dechargeAuChargement)
    : EcranAccueil(app, std::move(name), &v.etapeCourante, std::move(aurevoir)) {
    v_ = &v;
    dechargeAuChargement_ = std::move(dechargeAuChargement);
}

void EcranAccueil::ajoute(std::initializer_list<BoutonAccueil> boutons) {
    for (const BoutonAccueil& r : boutons) {
        Button& b = add<Button>(r.nom);
        b.setTwips(r.l, r.t, r.w, r.h);
        b.caption = r.caption;
        b.font = {U"Times New Roman", 18, true, false, false};
        b.toolTip = r.bulle;
        const Text ecran = r.ouvre;
        boutons_.push_back(ecran);
        Int16* variable = r.variable;
        const int valeur = r.valeur;
        b.onClick = [this, ecran, variable, valeur] {
            if (variable) *variable = valeur;
            app().show(ecran);
        };
    }
}

void EcranAccueil::ajoute(std::initializer_list<EtiquetteAccueil> etiquettes) {
    for (const EtiquetteAccueil& r : etiquettes) {
        Label& l = add<Label>(r.nom);
        l.setTwips(r.l, r.t, r.w, 375);
        l.foreColor = {0, 0, 128};
        l.font = {U"Arial", r.taille, true, false, false};
        if (r.centre) l.alignment = Alignment::Center;
        l.setCaption(r.caption);
    }
}

void EcranAccueil::Commande5_Click() {
    app().show(aurevoir_);
}

void EcranAccueil::Form_KeyDown(int keyCode) {
    if (keyCode == key::Right) choisitNiveau();
}

void EcranAccueil::Form_KeyPress(char32_t c) {
    if (c != 27)
        choisitNiveau();
    else if (echap == EchapAccueil::Aurevoir)
        app().show(aurevoir_);
    else if (echap == EchapAccueil::FinProgramme)
        app().end();
}

void EcranAccueil::Form_Load() {
    if (!dechargeAuChargement_.empty()) app().unload(dechargeAuChargement_);
    if (v_) chargementAccueil(*v_);
}

void EcranAccueil::ecransVises(std::vector<Text>& noms) const {
    noms.push_back(aurevoir_);
    noms.insert(noms.end(), boutons_.begin(), boutons_.end());
    for (const EntreeCycle& e : cycle)
        if (!e.ecran.empty()) noms.push_back(e.ecran);
}

bool EcranAccueil::ouvre(int i) {
    if (i < 1 || i > static_cast<int>(cycle.size())) return false;
    const EntreeCycle& e = cycle[i - 1];
    if (e.ecran.empty())
        app().end();
    else
        app().show(e.ecran);
    return e.gardeIndex;
}

void EcranAccueil::choisitNiveau() {
    if (!index_ || cycle.empty()) return;
    Int16& i = *index_;
    const int lu = i;
    auto avance = [&] {
        ++i;
        if (i < 1 || i > static_cast<int>(cycle.size())) i = 1;
    };
    if (ordre == OrdreCycle::MontreEtAvance) {
        if (!ouvre(lu)) avance();
    } else {
        avance();
        ouvre(lu);
    }
}

Aurevoir::Aurevoir(App& app, bool pleinEcran, const NomsAurevoir& noms)
    : Form(app, noms.ecran), Label2(add<Label>(noms.auRevoir)), fleche(add<Image>(U"flèche")),
      mail(add<Label>(noms.contact)), Picture1(add<PictureBox>(noms.image)) {
    style = pleinEcran ? WindowStyle::FullScreen : WindowStyle::ToolWindow;
    controlBox = false;
    setBackColor(pleinEcran ? paletteColor(15) : kCouleurFenetre);
    setFont(U"Arial", 15.75);
    Label2.setTwips(7440, 3960, 3015, 1095);
    Label2.foreColor = {255, 0, 0};
    Label2.font = {U"Brush Script MT", 36, false, true, false};
    Label2.setCaption(U"Au revoir");
    fleche.setTwips(11280, 4200, 480, 480);
    fleche.picture = kFleche;
    fleche.onClick = [this] { this->app().end(); };
    mail.setTwips(8760, 8040, 3075, 285);
    mail.font = {U"Tahoma", 12, false, false, false};
    mail.foreColor = kCouleurTexteFenetre;
    mail.autoSize = true;
    mail.setCaption(U"Bonne continuation !");
    Picture1.setTwips(7560, 7920, 495, 495);
    Picture1.border = false;
    Picture1.picture = kContact;
}
