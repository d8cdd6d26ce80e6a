#include "framework/ecran_base.h"

#include <string>

namespace {
bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

Label* ajouteTitre(Form& f) {
    Label& titre = f.add<Label>(U"titre");
    titre.backColor = {255, 255, 224};
    titre.foreColor = {128, 0, 0};
    titre.border = true;
    titre.alignment = Alignment::Center;
    titre.font = {U"Times New Roman", 18, true, false, false};
    return &titre;
}
} // namespace

EcranBase::EcranBase(App& app, Text name, VueImpression v, bool avecTitre)
    : Form(app, std::move(name)), titreEcran(avecTitre ? ajouteTitre(*this) : nullptr),
      fleche(add<Image>(U"flèche")), arret(add<Image>(U"arret")), vue(v) {
    fleche.picture = kFleche;
    fleche.visible = false;
    arret.picture = kStop;
    arret.visible = false;
    fleche.onClick = [this] { fleche_Click(); };
    arret.onClick = [this] { arret_Click(); };
}

void EcranBase::afficheLigne(const Text& ligne) {
    setForeColorIndex(*vue.couleur);
    currentX = *vue.posX;
    currentY = *vue.posY;
    setFont(U"Times new roman", 18);
    print(prefixeLigne() + ligne.substr(0, 1));
    for (size_t i = 1; i < ligne.size(); ++i) {
        const char32_t c = ligne[i], p = ligne[i - 1];
        currentY = *vue.posY;
        setFont(U"Times new roman", 18);
        if ((!estChiffre(p) || !estChiffre(c)) && c != U'²') print(U" ");
        if (c == U'x') {
            setFont(U"Arial", 10);
            currentY = *vue.posY + 6;
        }
        print(Text(1, c));
    }
    setFont(U"Times new roman", 18);
}

void EcranBase::imprimeEnCouleur(const Text& valeur) {
    setForeColorIndex(*vue.couleur);
    imprimeA(*this, *vue.posX, *vue.posY, valeur);
}

void EcranBase::imprimeEnCouleurA(double x, double y, const Text& valeur) {
    *vue.posX = static_cast<int>(x);
    *vue.posY = static_cast<int>(y);
    imprimeEnCouleur(valeur);
}

void EcranBase::effaceReponse() {
    boxFilled(*vue.posX - 2, *vue.posY, scaleWidth(), *vue.posY + 40, paletteColor(15));
}

void EcranBase::afficheBravo() {
    *vue.couleur = 15;
    const Position p = dessineBravo(*this, disposition);
    *vue.posX = p.x;
    *vue.posY = p.y;
}

void EcranBase::felicite() {
    if (titreEcran) titreEcran->setCaption(U"  Félicitations  ");
    if (gagnePoint()) ++score();
    afficheBravo();
    afficheScore();
}

void EcranBase::afficheMessage(const Text& message) {
    *vue.messageAffiche = 1;
    dessineBulle(*this, disposition, message);
}

void EcranBase::afficheScore() {
    fleche.setVisible(true);
    arret.setVisible(true);
    apresScore();
    *vue.texteMessage = texteScore(score());
    dessineBoiteScore(*this, disposition, *vue.texteMessage);
}

void EcranBase::afficheAide() {
    dessineBoiteAide(*this, disposition, *vue.texteMessage);
}

void EcranBase::effaceBandeMessage() {
    effaceBande(*this, disposition);
}

void EcranBase::arret_Click() {
    sors(sorties().arret);
}

void EcranBase::fleche_Click() {
    if (lectureFleches == LectureFleches::FlecheSeule || arret.visible)
        nouvelleQuestion();
    else
        suiteFaute();
}

void EcranBase::Form_KeyDown(int keyCode) {
    if (!touchesFleches || (keyCode != key::Right && keyCode != key::Enter)) return;
    if (lectureFleches == LectureFleches::FlecheSeule) {
        if (fleche.visible) nouvelleQuestion();
    } else if (arret.visible) {
        nouvelleQuestion();
    } else if (fleche.visible) {
        suiteFaute();
    }
}

void EcranBase::appliqueIssue(const EditorOutcome& issue) {
    if (!issue.message.empty()) afficheMessage(issue.message);
    if (issue.verify) verifieReponse();
    if (issue.redraw) reecritReponse();
}

void EcranBase::ecransVises(std::vector<Text>& noms) const {
    const SortiesEcran& s = sorties();
    for (const Sortie* sortie : {&s.arret, &s.echap, &s.finNiveau})
        if (!sortie->montre.empty()) noms.push_back(sortie->montre);
}

void EcranBase::verifieInvariants(std::vector<std::string>& fautes) const {
    const int fin = sorties().scoreFin;
    if (score() < 0 || score() > fin)
        fautes.push_back("score hors de 0.." + std::to_string(fin) + ": " +
                         std::to_string(score()));
}
