#include "programs/jolbek/exercice.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "framework/nombres.h"
#include "framework/reponse_juste.h"

namespace jolbek {

namespace {

const Text kTimes = U"Times New Roman";

// Scores a wrong answer does not lower.
bool plancher(int menu, int score) {
    if (menu == 5) return score == 0 || score == 5;
    return score == 0 || score == 3 || score == 6;
}

// The answer shows a zero the pupil should have left out: "035", "00,5", "35,0".
bool zeroInutile(const Text& r) {
    const size_t point = r.find(U'.');
    if (!r.empty() && r[0] == U'0' && (point == Text::npos || point >= 2)) return true;
    return point != Text::npos && r.back() == U'0';
}

void remplissage(Form& f, int couleur) {
    f.setFillColorIndex(couleur);
    f.setFillStyle(FillStyle::Solid);
    f.setDrawWidth(3);
}

} // namespace

ReglesConversion reglesConversion(Variante variante) {
    ReglesConversion r;
    r.variante = variante;
    r.arret = {false, U"", U"accueil"};
    r.echap = {false, U"", U"accueil"};
    r.finNiveau = {false, U"", U"accueil"};
    if (variante != Variante::Jolbek3) {
        r.hautReponse = r.hautReprise = variante == Variante::Jolbek1 ? 160 : 162;
        r.hautRepriseMessage = 250;
        r.messageVirgule = U"Tu te trompes, je déplace la virgule";
        r.zerosAvantChiffres = true;
        r.casesEtroites = true;
        r.pointAuDepartAide = true;
    }
    return r;
}

Exercice::Exercice(App& app, Variables& vars, ReglesConversion regles)
    : EcranBase(
          app, U"Jolbek6",
          {&couleur_, &vars.posX, &vars.posY, &messageAffiche_, &vars.nbPoints, &texteMessage_},
          false),
      v(vars), regles_(std::move(regles)) {
    setBackColorIndex(15);
    setFont(kTimes, 24);
    setFontBold(true);
    fleche.setTwips(444 * 20, 330 * 20, 480, 480);
    arret.setTwips(12 * 20, 330 * 20, 480, 480);
    disposition.centreX = 220;
    // Enter is read as a key press, the Right arrow by Form_KeyDown here.
    touchesFleches = false;
    editeur_.longueurMax = 8;
    editeur_.decimale = true;
    editeur_.touchesVerification = U"";
}

void Exercice::Form_Load() {
    v.nbPoints = 0;
    v.niveauAnnonce = 0;
    v.erreurCommise = 0;
    v.virguleTapee = 0;
    v.symbolesUnites = tableSymboles(regles_.variante);
}

void Exercice::Form_Activate() {
    nouvelleQuestion();
}

void Exercice::nouvelleQuestion() {
    fleche.setVisible(false);
    arret.setVisible(false);
    v.reponse.clear();
    v.etapeAide = 1;
    v.erreurCommise = 0;
    v.virguleTapee = 0;
    cls();
    if (v.nbPoints == regles_.scoreFin) {
        // The level is won: the next menu starts a new one, as at the program's start.
        v.nbPoints = 0;
        v.niveauAnnonce = 0;
        v.erreurCommise = 0;
        v.etapeAide = 0;
        sortieFinNiveau();
        return;
    }

    const Question q = genereQuestion(regles_.variante, v.menuChoisi, app().random());
    v.famille = q.famille;
    xTableau = q.xTableau;
    v.nombreTire = q.nombreTire;
    v.uniteDonnee = q.uniteDonnee;
    v.rangUnites = q.rangUnites;
    v.uniteCherchee = q.uniteCherchee;
    cube = q.cube;
    v.enonce = q.enonce;
    v.symboleCible = q.symboleCible;
    v.reponseAttendue = q.reponseAttendue;

    setFont(kTimes, 24);
    setForeColorIndex(1);
    imprimeA(*this, 220 - textWidth(v.enonce), 200, v.enonce);
    if (cube == 1 || v.famille == Volumes) exposantCube();
    imprimeA(*this, 228, 204, U" = ");
    demandeReponse();

    const int menu = v.menuChoisi;
    if ((menu <= 4 && v.nbPoints < 6) || (menu == 5 && v.nbPoints < 5)) {
        dessineTableau();
        v.etapeAide = 2;
        if (menu <= 4 && v.nbPoints < 3) {
            placeDansTableau();
            v.etapeAide = 3;
        }
    }

    const struct {
        bool quand;
        int posX;
        const char32_t* message;
    } annonces[] = {
        {v.nbPoints == 0 && v.niveauAnnonce == 0, 140, U" tu dois atteindre un score égal à 10 "},
        {menu <= 4 && v.nbPoints == 3 && v.niveauAnnonce == 1, 30,
         U" Tu as atteint le niveau 2, je n'affiche plus les chiffres dans le tableau"},
        {menu <= 4 && v.nbPoints == 6 && v.niveauAnnonce == 2, 80,
         U" Tu as atteint le niveau 3, je n'affiche plus le tableau "},
        {menu == 5 && v.nbPoints == 5 && v.niveauAnnonce == 1, 80,
         U" Tu as atteint le niveau 2, je n'affiche plus le tableau"},
    };
    for (const auto& a : annonces)
        if (a.quand) {
            v.posX = a.posX;
            afficheMessage(a.message);
            ++v.niveauAnnonce;
            break;
        }
}

void Exercice::afficheReponse() {
    boxFilled(250, regles_.hautReponse, 480, 300, paletteColor(15));
    setFont(kTimes, 24);
    setForeColorIndex(1);
    imprimeA(*this, 260, 200, nombreDecimalGroupe(v.reponse));
}

void Exercice::demandeReponse() {
    afficheReponse();
    print(U" ?");
    afficheUnite();
}

void Exercice::afficheUnite() {
    print(v.symboleCible);
    if (cube == 2) exposantCube();
}

void Exercice::exposantCube() {
    setFontSize(16);
    currentY = 198;
    print(U"3");
    setFontSize(24);
}

void Exercice::saisitReponse() {
    const Text touche = v.touche;
    const EditionNombre e = editeNombre(v.reponse, touche.empty() ? 0 : touche[0], editeur_);
    v.reponse = e.ligne;
    v.virguleTapee = v.reponse.find(U'.') != Text::npos ? 1 : 0;
    demandeReponse();
}

void Exercice::verifieReponse() {
    boxFilled(0, 250, 480, 360, paletteColor(15));
    v.virguleTapee = 0;
    afficheReponse();
    afficheUnite();
    if (num::numericValue(v.reponse) == num::numericValue(v.reponseAttendue)) {
        if (zeroInutile(v.reponse)) {
            v.posX = 90;
            afficheMessage(U" Bonne réponse, mais supprime les zéros inutiles");
            fleche.setVisible(true);
            v.erreurCommise = 0;
        } else {
            felicite();
        }
        return;
    }
    const struct {
        int posX;
        Text message;
    } fautes[] = {
        {130, U"Ce n'est pas ça, j'affiche le tableau"},
        {90, U"C'est faux, j'affiche les chiffres dans le tableau"},
        {130, regles_.messageVirgule},
        {140, U"Faux, je te donne la solution"},
    };
    const auto& f = fautes[std::clamp<int>(v.etapeAide, 1, 4) - 1];
    v.posX = f.posX;
    afficheMessage(f.message);
    fleche.setVisible(true);
    v.erreurCommise = 1;
}

void Exercice::etapeSuivante() {
    fleche.setVisible(false);
    const bool faute = v.erreurCommise == 1;
    if (faute && !plancher(v.menuChoisi, v.nbPoints)) --v.nbPoints;
    if (faute && v.etapeAide == 4) {
        afficheSolution();
        afficheScore();
        return;
    }
    if (faute) {
        switch (v.etapeAide) {
        case 3:
            deplaceVirgule();
            v.etapeAide = 4;
            break;
        case 2:
            placeDansTableau();
            v.etapeAide = 3;
            break;
        case 1:
            dessineTableau();
            v.etapeAide = 2;
            break;
        }
    }
    boxFilled(250, regles_.hautReponse, 600, 300, paletteColor(15));
    boxFilled(0, 250, 450, 360, paletteColor(15));
    v.reponse.clear();
    demandeReponse();
}

void Exercice::afficheSolution() {
    boxFilled(250, regles_.hautReponse, 480, 300, paletteColor(15));
    setFont(kTimes, 24);
    setForeColorIndex(12);
    imprimeA(*this, 260, 200, nombreDecimalGroupe(v.reponseAttendue));
    afficheUnite();
}

bool Exercice::gagnePoint() const {
    if (v.erreurCommise != 0) return false;
    return !regles_.pointAuDepartAide || v.nbPoints > 0 || v.etapeAide == 3;
}

void Exercice::felicite() {
    const bool point = gagnePoint();
    if (point) ++v.nbPoints;
    if (regles_.pointAuDepartAide || v.erreurCommise == 0) afficheBravo();
    afficheScore();
}

void Exercice::afficheScore() {
    boxFilled(0, 320, 480, 360, paletteColor(15));
    EcranBase::afficheScore();
    v.posY = 326;
    v.posX = xCentre(*this, disposition.centreX, texteMessage_);
}

void Exercice::afficheMessage(const Text& message) {
    setFont(U"Arial", 12);
    const double w = textWidth(message);
    remplissage(*this, 4);
    box(v.posX - 10, 322, v.posX + 10 + w, 350, paletteColor(8));
    setForeColorIndex(14);
    imprimeA(*this, v.posX, 330, message);
    messageAffiche_ = 1;
}

void Exercice::abandonne() {
    if (v.etapeAide == 1) {
        dessineTableau();
        v.etapeAide = 2;
    }
    if (v.etapeAide == 2) placeDansTableau();
    deplaceVirgule();
    afficheSolution();
    v.reponse.clear();
    afficheScore();
}

void Exercice::reprend() {
    boxFilled(250, regles_.hautReprise, 400, 300, paletteColor(15));
    boxFilled(0, regles_.hautRepriseMessage, 450, 360, paletteColor(15));
    fleche.setVisible(false);
    v.reponse.clear();
    // The whole answer box: the old answer and its unit may reach past the boxes above.
    demandeReponse();
}

void Exercice::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (c == 27) {
        if (arret.visible)
            sortieEchap();
        else
            abandonne();
    } else if (c == U'\r') {
        if (fleche.visible) {
            if (arret.visible)
                nouvelleQuestion();
            else
                etapeSuivante();
        } else if (!v.reponse.empty() && v.reponse.back() != U'.') {
            verifieReponse();
        }
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void Exercice::Form_KeyDown(int keyCode) {
    if (keyCode != key::Right || !fleche.visible) return;
    if (arret.visible)
        nouvelleQuestion();
    else
        reprend();
}

void Exercice::symboleCentre(const Text& symbole, double centre, double haut, bool volume) {
    setFont(kTimes, 14);
    setForeColorIndex(4);
    imprimeA(*this, xCentre(*this, centre, symbole), haut, symbole);
    if (volume) {
        setFontSize(10);
        currentY = haut - 2;
        print(U"3");
    }
}

void Exercice::dessineTableau() {
    setDrawWidth(2);
    const Rgb noir = paletteColor(0);
    const auto verticales = [&](int de, int a, int pas, double haut, double bas) {
        for (int x = de; x <= a; x += pas)
            line(x, haut, x, bas, noir);
    };
    const auto symboles = [&](int famille, int premiere, int derniere, int pas, double reference,
                              double haut, bool volume) {
        for (int c = premiere; c <= derniere; c += pas)
            symboleCentre(v.symbolesUnites[static_cast<size_t>(famille * 15 + c)],
                          reference - 30 * c, haut, volume);
    };
    switch (static_cast<int>(v.famille)) {
    case Capacites:
        line(150, 100, 330, 100, noir);
        verticales(150, 330, 30, 80, 160);
        symboles(Capacites, 1, 6, 1, 345, 80, false);
        break;
    case Masses:
        line(90, 100, 390, 100, noir);
        verticales(90, 390, 30, 80, 160);
        symboles(Masses, 1, 10, 1, 405, 80, false);
        break;
    case Longueurs:
        line(120, 100, 330, 100, noir);
        verticales(120, 330, 30, 80, 160);
        symboles(Longueurs, 1, 7, 1, 345, 80, false);
        break;
    case Aires:
        line(30, 100, 450, 100, noir);
        verticales(30, 450, 60, 80, 160);
        verticales(60, 420, 60, 100, 160);
        symboles(Aires, 1, 13, 2, 464, 80, false);
        break;
    case Volumes:
        line(60, 100, 420, 100, noir);
        verticales(60, 420, 90, 80, 160);
        verticales(90, 390, 30, 100, 160);
        symboles(Volumes, 1, 10, 3, 432, 80, true);
        break;
    case VolumesCapacites:
        line(60, 100, 420, 100, noir);
        line(60, 120, 420, 120, noir);
        verticales(60, 420, 90, 80, 180);
        verticales(90, 390, 30, 100, 180);
        symboles(Volumes, 1, 10, 3, 432, 80, true);
        symboles(Capacites, 1, 6, 1, 344, 102, false);
        break;
    }
}

void Exercice::placeDansTableau() {
    setFont(kTimes, 24);
    setForeColorIndex(1);
    const double y = v.famille == VolumesCapacites ? 140 : 120;
    const double haut = regles_.casesEtroites ? 110 : y, bas = regles_.casesEtroites ? 150 : 180;
    const double demi = textWidth(U"0") / 2;
    const int r = v.rangUnites, u = v.uniteDonnee, x = xTableau;
    double x0 = x - 30 * r - demi;
    if (r > u) {
        for (int i = 1; i <= r - u; ++i)
            imprimeA(*this, x0 + 30 * i, y, U"0");
    } else if (r < u && regles_.zerosAvantChiffres) {
        for (int c = r + 1; c <= u; ++c)
            imprimeA(*this, x - 30 * c - demi, y, U"0");
    }
    const std::string chiffres = std::to_string(static_cast<int>(v.nombreTire));
    for (auto it = chiffres.rbegin(); it != chiffres.rend(); ++it, x0 -= 30) {
        boxFilled(x0 - 5, haut, x0 + 16, bas, paletteColor(15));
        imprimeA(*this, x0, y, Text(1, static_cast<char32_t>(*it)));
    }
    setForeColorIndex(12);
    imprimeA(*this, x - 30 * u + demi, y, U",");
    setForeColorIndex(1);
}

void Exercice::deplaceVirgule() {
    const int d = v.uniteDonnee - v.uniteCherchee;
    const int s = d > 0 ? 1 : -1;
    const double haut = regles_.casesEtroites ? 110 : 124, bas = regles_.casesEtroites ? 150 : 180;
    for (int n = 0; n < std::abs(d); ++n) {
        const double x = xTableau - 30 * v.uniteDonnee;
        boxFilled(x - 5, haut, x + 11, bas, paletteColor(15));
        v.uniteDonnee -= s;
        placeDansTableau();
        app().wait(1.0);
    }
}

void Exercice::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranBase::verifieInvariants(fautes);
    if (v.reponse.size() > 8) fautes.push_back("réponse de plus de 8 caractères");
    if (std::count(v.reponse.begin(), v.reponse.end(), U'.') > 1)
        fautes.push_back("réponse à deux virgules");
}

std::vector<std::string> Exercice::lignesReponseJuste() const {
    if (fleche.visible || arret.visible || !isLoaded()) return {};
    // The editor takes no comma first: a value below 1 is typed with its "0".
    const Text& attendue = v.reponseAttendue;
    return lignesTapeReponse(v.reponse.size(),
                             !attendue.empty() && attendue[0] == U'.' ? U"0" + attendue : attendue);
}

void Exercice::visitVariables(const VarVisitor& visit) {
    visit("xTableau", static_cast<long long>(xTableau));
    visit("cube", static_cast<long long>(cube));
}

} // namespace jolbek
