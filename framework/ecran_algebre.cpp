#include "framework/ecran_algebre.h"

#include <string>

#include "framework/question_algebre.h"
#include "framework/reponse_juste.h"

void sortiesAlgebre(SortiesEcran& s, const Text& accueil, const Text& fin) {
    s.arret = {false, U"", accueil};
    s.echap = {true, U"", accueil};
    s.finNiveau = {true, U"", fin};
}

EcranAlgebre::EcranAlgebre(App& app, Text name, AlgebraVariables& vars, ReglesAlgebre regles)
    : EcranStandard(app, std::move(name), vars), av(vars), regles_(std::move(regles)) {
    style = WindowStyle::ToolWindow;
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    titre.setTwips(2520, 240, 4695, 615);
    titre.font = {U"Arial", 24, true, false, false};
    arret.setTwips(120, 6600, 480, 480);
    fleche.setTwips(9000, 6600, 480, 480);
    disposition = regles_.disposition;
}

bool EcranAlgebre::poseQuestion() {
    if (v.nbReussites >= regles_.scoreFin) {
        sortieFinNiveau();
        return false;
    }
    titre.setCaption(regles_.titreQuestion);
    cls();
    int score = v.nbReussites;
    genereQuestion(score);
    return true;
}

void EcranAlgebre::afficheReponse() {
    setFont(U"Times new roman", 20);
    v.couleur = 1;
    imprimeEnCouleurA(v.debutReponse, v.ligneReponse, v.reponse);
}

void EcranAlgebre::effaceReponse() {
    boxFilled(v.debutReponse - regles_.retraitEffacement, v.ligneReponse, scaleWidth(),
              v.ligneReponse + regles_.hauteurEffacement, paletteColor(15));
}

void EcranAlgebre::afficheLigneOuverte() {
    effaceReponse();
    afficheReponse();
    print(U" ?");
}

double EcranAlgebre::xQuestion() {
    if (regles_.finQuestion <= 0) return regles_.questionX;
    setFont(U"Times new roman", 20);
    return num::roundHalfEven(regles_.finQuestion - textWidth(v.enonce));
}

void EcranAlgebre::imprimeLigne(double x, double y, const Text& texte) {
    if (!regles_.petitX) {
        imprimeEnCouleurA(x, y, texte);
        return;
    }
    const FontSpec police = font();
    setForeColorIndex(v.couleur);
    currentX = x;
    currentY = y;
    for (char32_t c : texte) {
        if (c == U'x') {
            setFont(U"Arial", 10);
            currentY = y + 8;
        }
        print(Text(1, c));
        setFont(police.name, police.size);
        currentY = y;
    }
}

void EcranAlgebre::imprimeQuestion() {
    const double x = xQuestion();
    setFont(U"Times new roman", 20);
    v.couleur = 1;
    imprimeLigne(x, regles_.questionY, v.enonce);
}

void EcranAlgebre::Form_Load() {
    if (!regles_.dechargeAuChargement.empty()) app().unload(regles_.dechargeAuChargement);
    setBackColorIndex(15);
    v.nbReussites = regles_.scoreChargement;
}

void EcranAlgebre::saisitReponse() {
    appliqueIssue(editeLigneAlgebre(v, regles_.editeur));
}

void EcranAlgebre::effaceBoites(const std::vector<BoiteBlanche>& boites) {
    for (const BoiteBlanche& b : boites)
        boxFilled(b.depuisReponse ? static_cast<double>(v.debutReponse) : b.gauche, b.haut,
                  b.droite > 0 ? b.droite : scaleWidth(), b.bas, paletteColor(15));
}

void EcranAlgebre::afficheFaux(const Text& aide) {
    v.couleur = 0;
    v.texteMessage = Text(disposition.enteteAide);
    const Position p = dessineBoiteAide(*this, disposition, aide);
    v.posX = static_cast<int>(p.x);
    v.posY = static_cast<int>(p.y);
}

void EcranAlgebre::controle() {
    dernierControle = controleValeurs(av);
}

bool EcranAlgebre::ligneJuste() {
    effaceReponse();
    afficheReponse();
    controle();
    v.longueurNombre = 0;
    v.nbFermantes = 0;
    if (regles_.zeroSeulReduit && v.reponse == U"0 ") v.zeroInutile = 0;
    if (dernierControle.juste()) return true;
    signaleErreur();
    v.reponse.clear();
    return false;
}

Text EcranAlgebre::messageEtape() const {
    if (v.nbTermes > v.nbTermesAttendus) return U"  c'est bien, continue à réduire  ";
    if (v.unInutile == 1) return U" Bravo, il ne reste plus qu'à supprimer les 1 inutiles ";
    if (v.zeroInutile == 1) return U" Bravo, il ne reste plus qu'à supprimer les 0 inutiles ";
    return {};
}

void EcranAlgebre::afficheEgal(double y) {
    setFont(U"Times new roman", 20);
    v.couleur = 1;
    imprimeEnCouleurA(v.debutReponse - regles_.ecartEgal, y, U"= ");
}

void EcranAlgebre::accepteLigne(const Text& message) {
    if (message.empty()) {
        felicite();
    } else {
        v.ligneReponse = static_cast<int>(regles_.ligne1);
        effaceReponse();
        afficheReponse();
        v.reponse.clear();
        afficheEgal(regles_.ligne2);
        v.ligneReponse = static_cast<int>(regles_.ligne2);
        if (effaceLigneEtape) effaceReponse();
        afficheReponse();
        print(U" ?");
        afficheMessage(message);
    }
    v.reponse.clear();
}

bool EcranAlgebre::signeFaux(int premier, int dernier) const {
    if (dernierControle.horsLimites) return false;
    for (int i = premier; i <= dernier; ++i)
        if (static_cast<long long>(v.resultat) == av.valeurs[i]) return true;
    return false;
}

void EcranAlgebre::verifieInvariants(std::vector<std::string>& fautes) const {
    if (static_cast<int>(v.reponse.size()) > regles_.editeur.longueurMax)
        fautes.push_back("la ligne tapée dépasse " + std::to_string(regles_.editeur.longueurMax) +
                         " caractères");
    EcranStandard::verifieInvariants(fautes);
}

std::vector<std::string> EcranAlgebre::lignesReponseJuste() const {
    if (fleche.visible || arret.visible) return {};
    QuestionAlgebre q;
    q.lettre = v.lettre;
    for (size_t i = 0; i < 3; ++i)
        q.valeurs[i] = av.valeurs[i];
    // The typed line keeps a blank after each character.
    return lignesTapeReponse(v.reponse.size() / 2, reduiteDesValeurs(q).texte);
}
