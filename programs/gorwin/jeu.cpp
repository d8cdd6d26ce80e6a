#include "programs/gorwin/jeu.h"

#include "framework/reponse_juste.h"
#include "framework/visite_variables.h"
#include "programs/gorwin/images.h"
#include "programs/gorwin/nombre_cache.h"

namespace gorwin {

namespace {

const Text kAurevoir = U"Aurevoir";
const SortiesEcran kSorties{{false, {}, kAurevoir}, {false, {}, kAurevoir}, {false, {}, kAurevoir}};

const double kGauchesJetons[10] = {140.25, 162,    183.75, 206.25, 228.75,
                                   251.25, 273.75, 296.25, 318,    339.75};

} // namespace

Jeu::Jeu(App& app, VariablesGorwin& v)
    : EcranBase(app, U"Gorwin",
                {&couleur_, &posX_, &posY_, &messageAffiche_, &v.nbPoints, &texteMessage_}, false),
      partie(add<Label>(U"partie")), Loupe(add<Image>(U"Loupe")), v(v) {
    style = WindowStyle::SizableToolWindow;
    touchesFleches = false;
    setBackColor(kBlanc);
    setFont(U"Times New Roman", 24);
    setFontBold(true);

    partie.move(125.25, 24);
    partie.width = 230.25;
    partie.height = 19.5;
    partie.font = {U"Times New Roman", 18, true, false, false};
    partie.foreColor = {128, 64, 0};
    partie.backColor = kBlanc;
    partie.alignment = Alignment::Center;
    partie.autoSize = true;
    partie.setCaption(U"Quel est le nombre en rouge ?");

    enregistreImages();
    for (int i = 0; i < 10; ++i) {
        PictureBox& jeton = add<PictureBox>(U"Picture1", i);
        jeton.picture = kJeton;
        jeton.backColor = {0, 255, 255};
        jeton.move(kGauchesJetons[i], 402);
        jeton.width = (i == 0 || i == 1 || i == 9) ? 22.5 : 22;
        jeton.height = i == 1 ? 21.75 : 22;
        jeton.visible = false;
        Picture1[static_cast<size_t>(i)] = &jeton;
    }

    Loupe.picture = kLoupe;
    Loupe.move(498, 102);
    Loupe.width = 43.5;
    Loupe.height = 42.75;
    Loupe.toolTip = U"Clique sur cette loupe pour agrandir l'intervalle";
    Loupe.visible = false;
    Loupe.onClick = [this] { Loupe_Click(); };

    fleche.move(468, 402);
    fleche.width = 24;
    fleche.height = 24;
    arret.move(6, 402);
    arret.width = 24;
    arret.height = 24;
}

const SortiesEcran& Jeu::sorties() const {
    return kSorties;
}

void Jeu::afficheEssai() {
    setFont(U"Times new roman", 18);
    setFillColorIndex(15);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    box(180, 160, 400, 200, paletteColor(15));
    currentX = 140;
    currentY = 180;
    setForeColorIndex(4);
    setFontUnderline(true);
    print(U"Essai n°");
    printNumber(static_cast<double>(v.numeroEssai));
    setFontUnderline(false);
    print(U" :");
    setForeColorIndex(12);
    currentX = 240;
    currentY = 180;
    print(v.reponseAffichee);
}

void Jeu::Loupe_Click() {
    if (Loupe.visible) agranditIntervalle();
}

void Jeu::agranditIntervalle() {
    Loupe.visible = false;
    const double dL = (xBorneInf - 50) / 140, dR = (430 - xBorneSup) / 140;
    yAxe = 140;
    pasAxe = 2;
    // Down until the line reaches y 280, where the brackets reach 50 and 430.
    for (int pas = 0; pas < 70; ++pas) {
        yAxe += static_cast<float>(pasAxe);
        efface(0, yAxe - 20, 480, 310);
        xBorneInf = 50 + dL * (280 - yAxe);
        xBorneSup = 430 - dR * (280 - yAxe);
        placeMarque();
        dessineIntervalle();
        attends(0.02);
    }
    xBorneInf = 50;
    xBorneSup = 430;
    placeMarque();
    debutAxe = borneInf;
    finAxe = borneSup;
    afficheBornes();
    attends(1);
    efface(0, 60, 480, 259);
    // Back up to y 120 as the new full line.
    pasAxe = -2;
    for (int pas = 0; pas < 80; ++pas) {
        yAxe += static_cast<float>(pasAxe);
        efface(0, 60, 480, 300);
        dessineIntervalle();
        afficheBornes();
        attends(0.005);
    }
    afficheEssai();
    print(U" ?");
}

void Jeu::deplaceBorneDroite() {
    valeurProposee = static_cast<float>(num::numericValue(v.reponse));
    const double t = cible(valeurProposee);
    setDrawWidth(2);
    while (xBorneSup > t) {
        line(xBorneSup, 99, xBorneSup, 140, paletteColor(15));
        xBorneSup -= 1;
        dessineIntervalle();
        attends(0.004);
    }
    boxFilled(xBorneSup - 4, 60, 480, 90, paletteColor(15));
    borneSup = valeurProposee;
}

void Jeu::dessineIntervalle() {
    const double y = yAxe;
    setDrawWidth(2);
    boxFilled(xBorneInf, y - 19, xBorneSup, y + 19, paletteColor(11));
    const Rgb ligne = paletteColor(9);
    line(xBorneInf, y, xBorneSup, y, ligne);
    // While the zoom moves down, only the bracketed part.
    if (y == 120 || y == 280 || pasAxe == -2) line(10, y, 460, y, ligne);
    const Rgb crochet = paletteColor(1);
    line(xBorneInf, y - 20, xBorneInf, y + 20, crochet);
    line(xBorneInf, y - 20, xBorneInf + 10, y - 20, crochet);
    line(xBorneInf, y + 20, xBorneInf + 10, y + 20, crochet);
    line(xBorneSup, y - 20, xBorneSup, y + 20, crochet);
    line(xBorneSup, y - 20, xBorneSup - 10, y - 20, crochet);
    line(xBorneSup, y + 20, xBorneSup - 10, y + 20, crochet);
    line(xMarque, y - 10, xMarque, y + 10, paletteColor(12));
}

void Jeu::Form_Activate() {
    nouvelleQuestion();
}

void Jeu::Form_KeyDown(int keyCode) {
    // Enter comes as a key press; the Right arrow is a click on the shown flèche.
    if (keyCode == key::Right && fleche.visible) fleche_Click();
}

void Jeu::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (c == key::Esc) {
        if (arret.visible)
            sortieEchap();
        else
            abandonne();
    } else if (c == key::Enter) {
        if (fleche.visible && arret.visible) {
            nouvelleQuestion();
        } else if (fleche.visible) {
            reprendEssai(300);
        } else if (!v.reponse.empty() && v.reponse.back() != U'.') {
            verifieReponse();
        } else if (Loupe.visible) {
            agranditIntervalle();
        }
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void Jeu::Form_Load() {
    v.numeroEssai = 1;
    v.nbPoints = 0;
    virguleTapee = 0;
}

void Jeu::deplaceBorneGauche() {
    valeurProposee = static_cast<float>(num::numericValue(v.reponse));
    const double t = cible(valeurProposee);
    setDrawWidth(2);
    while (xBorneInf < t) {
        line(xBorneInf, 99, xBorneInf, 140, paletteColor(15));
        xBorneInf += 1;
        dessineIntervalle();
        attends(0.004);
    }
    boxFilled(0, 60, xBorneInf, 90, paletteColor(15));
    borneInf = valeurProposee;
}

void Jeu::nouvelleQuestion() {
    fleche.visible = false;
    arret.visible = false;
    v.reponse.clear();
    v.reponseAffichee.clear();
    v.numeroEssai = 1;
    virguleTapee = 0;
    yAxe = 120;
    cls();
    if (v.nbPoints >= sorties().scoreFin) {
        sortieFinNiveau();
        return;
    }
    genereNombre();
    dessineIntervalle();
    afficheBornes();
    afficheEssai();
    print(U" ?");
    if (v.nbPoints > 0) afficheBoiteJetons();
}

void Jeu::afficheBornes() {
    setFont(U"Times new roman", 14);
    setForeColorIndex(1);
    const double y = yAxe - 45;
    // The signed text, then a blank; the lower one ends at the left bracket.
    const Text inf = texteBorne(borneInf);
    currentX = xBorneInf - textWidth(inf);
    currentY = y;
    print(inf + U" ");
    currentX = xBorneSup - 4;
    currentY = y;
    print(texteBorne(borneSup) + U" ");
    setForeColorIndex(12);
    currentX = xMarque - 4;
    currentY = yAxe - 40;
    print(U"?");
}

void Jeu::saisitReponse() {
    const char32_t touche = v.touche.empty() ? 0 : v.touche[0];
    v.reponse = editeNombre(v.reponse, touche, kReglesReponse).ligne;
    virguleTapee = v.reponse.find(U'.') != Text::npos ? 1 : 0;
    v.reponseAffichee = avecVirgule(v.reponse);
    afficheEssai();
    print(U" ?");
}

void Jeu::afficheScore() {
    Loupe.visible = false;
    for (int k = 0; k < v.nbPoints; ++k)
        Picture1[static_cast<size_t>(k)]->visible = true;
    afficheBoiteJetons();
}

void Jeu::genereNombre() {
    const NombreCache n = tireNombreCache(v.nbPoints, app().random());
    borneInf = static_cast<float>(n.borneInf);
    borneSup = static_cast<float>(n.borneSup);
    nombreCache = n.nombre;
    debutAxe = borneInf;
    finAxe = borneSup;
    xBorneInf = 50;
    xBorneSup = 430;
    placeMarque();
    v.solution = num::signedText(nombreCache);
}

void Jeu::verifieReponse() {
    virguleTapee = 0;
    afficheEssai();
    valeurProposee = static_cast<float>(num::numericValue(v.reponse));
    if (valeurProposee < borneInf || valeurProposee > borneSup) {
        avertit();
    } else if (valeurProposee == nombreCache) {
        trouve();
    } else {
        if (valeurProposee > nombreCache)
            deplaceBorneDroite();
        else
            deplaceBorneGauche();
        afficheBornes();
        if (xBorneSup - xBorneInf < 200) Loupe.visible = true;
        v.reponse.clear();
        v.reponseAffichee.clear();
        afficheEssai();
        print(U" ?");
    }
    ++v.numeroEssai;
}

void Jeu::suiteFaute() {
    reprendEssai(400);
}

double Jeu::cible(double valeur) const {
    return abscisse(valeur, debutAxe, finAxe, 50, 430);
}

void Jeu::placeMarque() {
    xMarque = abscisse(nombreCache, borneInf, borneSup, xBorneInf, xBorneSup);
}

void Jeu::attends(double secondes) {
    v.instant = static_cast<float>(app().secondsSinceMidnight());
    app().wait(secondes);
}

void Jeu::reprendEssai(double bas) {
    efface(0, 160, 450, bas);
    fleche.visible = false;
    v.reponse.clear();
    v.reponseAffichee.clear();
    virguleTapee = 0;
    afficheEssai();
    print(U" ?");
}

void Jeu::abandonne() {
    efface(0, 160, 450, 380);
    // In the font of the moment: the try line's, or the warning's.
    setForeColorIndex(4);
    currentX = 140;
    currentY = 180;
    setFontUnderline(true);
    print(U"Solution");
    setFontUnderline(false);
    print(U" :");
    setForeColorIndex(12);
    currentX = 240;
    currentY = 180;
    print(avecVirgule(v.solution));
    arret.visible = true;
    fleche.visible = true;
    Loupe.visible = false;
    afficheScore();
    v.reponse.clear();
    virguleTapee = 0;
    v.nbPoints = 0;
    for (PictureBox* jeton : Picture1)
        jeton->visible = false;
}

void Jeu::avertit() {
    fleche.visible = true;
    setFillColorIndex(4);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    circle(240, 270, 200, paletteColor(4), 0.15);
    setFont(U"Arial", 18);
    int c = 4;
    for (int i = 0; i < 20; ++i) {
        setForeColorIndex(c);
        currentX = 70;
        currentY = 260;
        print(U"Ta réponse est en dehors de l'intervalle");
        c = 18 - c;
        attends(0.1);
    }
    if (v.nbPoints > 0) {
        Picture1[static_cast<size_t>(v.nbPoints - 1)]->visible = false;
        --v.nbPoints;
        afficheScore();
    }
}

void Jeu::trouve() {
    efface(0, 60, 460, 99);
    deplaceBorneDroite();
    deplaceBorneGauche();
    setForeColorIndex(12);
    setFont(U"Times new roman", 14);
    currentX = xMarque - textWidth(v.reponseAffichee) / 2;
    currentY = 80;
    print(v.reponseAffichee);
    if (v.numeroEssai <= 10 && v.nbPoints < 10) ++v.nbPoints;
    if (v.numeroEssai <= 5 && v.nbPoints < 10) ++v.nbPoints;
    afficheScore();
    arret.visible = true;
    fleche.visible = true;
}

void Jeu::efface(double x1, double y1, double x2, double y2) {
    setFillColorIndex(15);
    setFillStyle(FillStyle::Solid);
    box(x1, y1, x2, y2, paletteColor(15));
}

void Jeu::afficheBoiteJetons() {
    setFillColorIndex(11);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    box(136, 400, 365, 425, paletteColor(3));
}

void Jeu::visitVariables(const VarVisitor& visit) {
    auto un = [&](const char* nom, const auto& x) { visiteVariable(visit, nom, x); };
    un("borneInf", borneInf);
    un("borneSup", borneSup);
    un("nombreCache", nombreCache);
    un("debutAxe", debutAxe);
    un("finAxe", finAxe);
    un("xBorneInf", xBorneInf);
    un("xBorneSup", xBorneSup);
    un("xMarque", xMarque);
    un("yAxe", yAxe);
    un("pasAxe", pasAxe);
    un("virguleTapee", virguleTapee);
    un("valeurProposee", valeurProposee);
}

void Jeu::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranBase::verifieInvariants(fautes);
    for (int k = 0; k < 10; ++k)
        if (Picture1[static_cast<size_t>(k)]->visible != (k < v.nbPoints))
            fautes.push_back("jeton " + std::to_string(k) + " et score " +
                             std::to_string(v.nbPoints));
    // Until the number is found, it lies strictly between the brackets.
    if (!arret.visible && v.nbPoints < sorties().scoreFin &&
        !(borneInf < nombreCache && nombreCache < borneSup && xBorneInf <= xMarque &&
          xMarque <= xBorneSup))
        fautes.push_back("nombre caché hors des crochets");
}

std::vector<std::string> Jeu::lignesReponseJuste() const {
    if (fleche.visible || v.nbPoints >= sorties().scoreFin) return {};
    return lignesTapeReponse(v.reponse.size(), avecVirgule(num::plainText(nombreCache)));
}

} // namespace gorwin
