#include "programs/skovane/ecran_addition.h"

#include <cstdlib>

#include "drawing/pictures.h"
#include "framework/reponse_juste.h"

namespace skovane {

namespace {
DroiteGraduee droite(double gauche, double premierX, double pas, int premiere, int pasValeur,
                     int nombre, int marque) {
    DroiteGraduee d{.gauche = gauche,
                    .droite = 942,
                    .y = 84,
                    .xPointe = 936,
                    .premierX = premierX,
                    .pas = pas,
                    .premiereValeur = premiere,
                    .pasValeur = pasValeur,
                    .nombre = nombre};
    for (int v : {-marque, 0, marque})
        d.marques.push_back({v, 8, 8.25});
    return d;
}

NiveauAddition niveau(const Text& sortie) {
    NiveauAddition n;
    n.arret = {false, U"", sortie};
    n.echap = n.arret;
    n.finNiveau = {false, U"", U"FIN"};
    n.scoreFin = 20;
    n.droite = droite(30, 54, 24, -18, 1, 37, 10);
    return n;
}

// Both levels without brackets: their places and boxes.
NiveauAddition sansParentheses(const Text& sortie) {
    NiveauAddition n = niveau(sortie);
    n.calculX = 420;
    n.calculY = 234;
    n.arretX = 24;
    n.flecheX = 900;
    n.flechesY = 432;
    n.hautAnimation = 240;
    n.droiteAnimation = 0;
    n.droiteFinAnimation = 0;
    n.cacheFlecheAnimation = true;
    return n;
}

void enregistreVoiture() {
    if (imageConnue(kVoiture)) return;
    enregistreImage(kVoiture, 51, 27, [](Form& f) {
        const Rgb noir = paletteColor(0), rouge = paletteColor(4);
        f.setFillStyle(FillStyle::Solid);
        f.setFillColor(rouge);
        f.box(2, 10, 49, 20, noir);
        f.box(12, 2, 36, 10, noir);
        f.setFillColorIndex(11);
        f.box(15, 4, 23, 10, noir);
        f.box(26, 4, 34, 10, noir);
        f.setFillColor(noir);
        f.circle(13, 21, 5, noir);
        f.circle(39, 21, 5, noir);
        f.setFillColorIndex(7);
        f.circle(13, 21, 2, noir);
        f.circle(39, 21, 2, noir);
    });
}

int signe(int n) {
    return n < 0 ? -1 : 1;
}
} // namespace

NiveauAddition niveauParentheses() {
    return niveau(U"Addition");
}

NiveauAddition niveauChiffres() {
    return sansParentheses(U"Aurevoir");
}

NiveauAddition niveauNombres() {
    NiveauAddition n = sansParentheses(U"Addition");
    n.pointsParUnite = 3;
    n.centre = 480;
    n.droite = droite(12, 30, 30, -150, 10, 31, 100);
    n.shape1Gauche = 12;
    n.shape1Largeur = 932.25;
    return n;
}

EcranAddition::EcranAddition(App& app, Text name, AlgebraVariables& bloc, NiveauAddition n)
    : EcranBase(app, std::move(name),
                {&bloc.couleur, &bloc.posX, &posYTexte, &bloc.messageAffiche, &bloc.nbReussites,
                 &bloc.texteMessage},
                false),
      titre(ajouteTitreNombresRelatifs(*this)), Calcul(add<Label>(U"Calcul")),
      voiture(add<PictureBox>(U"voiture")), Shape1(add<Shape>(U"Shape1")), v(bloc),
      niveau_(std::move(n)) {
    style = WindowStyle::SizableToolWindow;
    setFont(U"Times New Roman", 48);
    setFontBold(true);
    touchesFleches = false;
    disposition = {.centreX = niveau_.centre,
                   .centreBulleX = niveau_.centre,
                   .texteBravo = U" Bravo",
                   .decalageBravo = -4,
                   .bravoY = 393,
                   .ellipseBravoY = 407,
                   .tailleBulle = 18,
                   .rayonBulle = 160,
                   .bulleY = 350,
                   .texteBulleY = 340,
                   .scoreHaut = 436,
                   .scoreBas = 466,
                   .texteScoreY = 442};

    Calcul.font = {U"Times New Roman", 36, true, false, false};
    Calcul.foreColor = {0, 0, 64};
    Calcul.transparent = true;
    Calcul.autoSize = true;
    Calcul.move(niveau_.calculX, niveau_.calculY);

    enregistreVoiture();
    voiture.picture = kVoiture;
    voiture.backColor = paletteColor(15);
    voiture.border = false;
    voiture.left = gaucheVoiture(0);
    voiture.top = 63;
    voiture.width = 38.25;
    voiture.height = 20.25;

    for (Image* i : {&fleche, &arret}) {
        i->width = 24;
        i->height = 24;
        i->top = niveau_.flechesY;
    }
    fleche.left = niveau_.flecheX;
    arret.left = niveau_.arretX;

    ajouteDroiteGraduee(*this, niveau_.droite);
    Shape1.borderColor = {0, 64, 0};
    Shape1.move(niveau_.shape1Gauche, 6);
    Shape1.width = niveau_.shape1Largeur;
    Shape1.height = 200.25;
}

void EcranAddition::Form_Load() {
    v.nbReussites = 0;
    app().random().randomize();
}

void EcranAddition::Form_Activate() {
    nouvelleQuestion();
}

void EcranAddition::nouvelleQuestion() {
    if (v.nbReussites >= niveau_.scoreFin) {
        sors(niveau_.finNiveau);
        return;
    }
    cls();
    voiture.left = gaucheVoiture(0);
    chargeSomme(tireSomme());
    efface(100, 300, 0, 500);
    fleche.setVisible(false);
    arret.setVisible(false);
    afficheScore();
}

void EcranAddition::chargeSomme(const Somme& s) {
    premierNombre = s.premierNombre;
    secondNombre = s.secondNombre;
    total = s.total;
    textePremier = s.textePremier;
    texteSecond = s.texteSecond;
    enonce = s.enonce;
    reponseAttendue = s.reponseAttendue;
    v.reponse = reponseDepart();
    v.couleur = 1;
    Calcul.setCaption(enonce + v.reponse + U"?");
}

void EcranAddition::animeAddition() {
    const int a = premierNombre, b = secondNombre;
    const double s = niveau_.pointsParUnite;
    efface(100, niveau_.hautAnimation, niveau_.droiteAnimation, 500);
    Calcul.setCaption(enonce);
    origine = static_cast<int>(niveau_.centre);
    const bool memeSigne = (a > 0) == (b > 0);
    const double rang = memeSigne ? 131 : 161;
    posYTexte = memeSigne ? 107 : 166;
    traceFleche(a, rang, 2, 0.01);
    etiquette(etiquettePremier(), a, posYTexte);
    avanceVoiture(signe(a));

    origine = static_cast<int>(niveau_.centre + s * a);
    v.couleur = 1;
    app().wait(1);
    traceFleche(b, 131, v.couleur, 0.005);
    posYTexte = 107;
    avanceVoiture(signe(b));
    etiquette(etiquetteSecond(), b, posYTexte);

    Calcul.setCaption(enonce + reponseAttendue);
    efface(100, 300, niveau_.droiteFinAnimation, 400);
    arret.setVisible(true);
    fleche.setVisible(true);
    afficheScore();
}

void EcranAddition::traceFleche(int n, double y, int couleurTrait, double attente) {
    const int d = signe(n);
    const int fin = static_cast<int>(niveau_.pointsParUnite) * n;
    const Rgb c = paletteColor(couleurTrait);
    const double o = origine;
    setDrawWidth(3);
    avanceVoiture(d);
    for (int i = 4 * d; d * i <= d * (fin - d); i += d) {
        app().wait(attente);
        line(o + i, y, o + i - 4 * d, y - 4, c);
        line(o + i, y, o + i - 4 * d, y + 4, c);
        avanceVoiture(d);
    }
    avanceVoiture(d);
    for (int k = 0; k < 2; ++k) {
        const double x = o + fin - k * d;
        line(x, y, x - 10 * d, y - 8, c);
        line(x, y, x - 10 * d, y + 8, c);
    }
    avanceVoiture(d);
}

void EcranAddition::etiquette(const Etiquette& e, int n, double y) {
    setFont(U"Times New Roman", 16);
    v.posX = num::roundHalfEven(origine + niveau_.pointsParUnite / 2 * n - 2 * e.longueur - 2);
    posYTexte = static_cast<int>(y);
    imprimeEnCouleur(e.texte);
}

void EcranAddition::verifieReponse() {
    efface(100, 300, 0, 400);
    v.reponse = reponseVerifiee();
    Calcul.setCaption(enonce + v.reponse);
    if (v.reponse == reponseAttendue) {
        felicite();
    } else {
        --v.nbReussites;
        afficheMessage(U"FAUX, regarde bien l'animation");
        fleche.setVisible(true);
    }
    v.reponse = reponseDepart();
}

void EcranAddition::felicite() {
    efface(100, 400, 800, 500);
    ++v.nbReussites;
    voiture.left += niveau_.pointsParUnite * total;
    afficheBravo();
    arret.setVisible(true);
    fleche.setVisible(true);
    afficheScore();
}

void EcranAddition::afficheScore() {
    if (v.nbReussites < 0) v.nbReussites = 0;
    v.texteMessage = texteScore(v.nbReussites);
    dessineBoiteScore(*this, disposition, v.texteMessage);
}

void EcranAddition::afficheMessage(const Text& message) {
    dessineBulle(*this, disposition, message);
    v.posX = 10;
}

void EcranAddition::fleche_Click() {
    fleche.setVisible(false);
    if (arret.visible)
        nouvelleQuestion();
    else
        animeAddition();
}

void EcranAddition::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (fleche.visible) {
        if (arret.visible) {
            nouvelleQuestion();
        } else {
            if (niveau_.cacheFlecheAnimation) fleche.setVisible(false);
            animeAddition();
        }
    } else if (c == key::Esc) {
        sortieEchap();
    } else {
        saisitReponse();
    }
}

void EcranAddition::saisitReponse() {
    efface(1, 300, 0, 450);
    afficheScore();
    appliqueIssue(edite(v.touche.empty() ? 0 : v.touche[0]));
}

Somme EcranAddition::tireSomme() {
    return sommeParentheses(app().random());
}

EcranAddition::Etiquette EcranAddition::etiquettePremier() const {
    const Text t = textePremier.substr(2, textePremier.size() - 4);
    return {t, static_cast<int>(t.size())};
}

EcranAddition::Etiquette EcranAddition::etiquetteSecond() const {
    const Text t = texteSecond.substr(2, texteSecond.size() - 4);
    return {t, static_cast<int>(t.size())};
}

Text EcranAddition::reponseTapee() const {
    if (reponseAttendue.size() < 4) return reponseAttendue;
    return reponseAttendue.substr(2, reponseAttendue.size() - 4);
}

void EcranAddition::efface(double gauche, double haut, double droite, double bas) {
    boxFilled(gauche, haut, droite > 0 ? droite : scaleWidth(), bas, paletteColor(15));
}

double EcranAddition::gaucheVoiture(double valeur) const {
    return niveau_.centre - 16 + niveau_.pointsParUnite * valeur;
}

void EcranAddition::visitVariables(const VarVisitor& visit) {
    visit("premierNombre", static_cast<long long>(premierNombre));
    visit("secondNombre", static_cast<long long>(secondNombre));
    visit("total", static_cast<long long>(total));
    visit("textePremier", textePremier);
    visit("texteSecond", texteSecond);
    visit("enonce", enonce);
    visit("reponseAttendue", reponseAttendue);
    visit("origine", static_cast<long long>(origine));
    visit("posYTexte", static_cast<long long>(posYTexte));
}

void EcranAddition::verifieInvariants(std::vector<std::string>& fautes) const {
    if (v.nbReussites == -1 && fleche.visible && !arret.visible) return;
    EcranBase::verifieInvariants(fautes);
}

std::vector<std::string> EcranAddition::lignesReponseJuste() const {
    if (fleche.visible) return {};
    return lignesTapeReponse(v.reponse.size(), reponseTapee());
}

} // namespace skovane
