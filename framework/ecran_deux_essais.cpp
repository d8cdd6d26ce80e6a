#include "framework/ecran_deux_essais.h"

ReglesDeuxEssais reglesDeuxEssais(const Text& accueil, const Text& fin) {
    ReglesDeuxEssais r;
    sortiesAlgebre(r, accueil, fin);
    r.editeur.longueurMax = 34;
    r.editeur.parentheses = true;
    r.editeur.carre = false;
    r.zeroSeulReduit = true;
    r.scoreChargement = 5;
    r.questionY = 100;
    r.ligne1 = 140;
    r.ligne2 = 180;
    r.ecartEgal = 24;
    r.hauteurEffacement = 80;
    r.disposition.aide = {40, 233, 440, 293, 200, 240, 70, 270};
    return r;
}

EcranDeuxEssais::EcranDeuxEssais(App& app, Text name, AlgebraVariables& v, ReglesDeuxEssais regles)
    : EcranAlgebre(app, std::move(name), v, regles), reglesDeuxEssais_(std::move(regles)) {}

void EcranDeuxEssais::visitVariables(const VarVisitor& visit) {
    visit("nbValeursFausses", static_cast<long long>(nbValeursFausses));
}

void EcranDeuxEssais::nouvelleQuestion() {
    if (!poseQuestion()) return;
    imprimeQuestion();
    v.debutReponse = static_cast<int>(
        regles_.debutReponse > 0 ? regles_.debutReponse
                                 : num::roundHalfEven(regles_.questionX + textWidth(U" ")));
    v.ligneReponse = static_cast<int>(regles_.ligne1);
    v.reponse.clear();
    afficheEgal(regles_.ligne1);
    v.nbOuvrantes = 0;
    v.nbFermantes = 0;
    v.longueurNombre = 0;
    v.etapeCourante = 0;
    v.nbEssais = 0;
    fleche.setVisible(false);
    arret.setVisible(false);
    afficheLigneOuverte();
}

void EcranDeuxEssais::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (v.nbEssais >= reglesDeuxEssais_.essaisAvantCorrection) {
        signaleErreur();
        return;
    }
    if (!fleche.visible) effaceBandeMessage();
    if (c == 27) {
        if (arret.visible)
            sortieEchap();
        else
            verifieReponse();
    } else if (c == 13) {
        if (v.reponse.empty())
            afficheLigneOuverte();
        else
            saisitReponse();
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void EcranDeuxEssais::controle() {
    EcranAlgebre::controle();
    nbValeursFausses = dernierControle.fausses;
}

void EcranDeuxEssais::verifieReponse() {
    if (!ligneJuste()) return;
    essaisLigne = v.nbEssais;
    v.nbEssais = 0;
    if (v.nbOuvrantes > 0) {
        accepteLigne(reglesDeuxEssais_.messageParentheses);
        v.nbOuvrantes = 0;
    } else {
        v.etapeCourante = 1;
        accepteLigne(messageEtape());
    }
    if (reglesDeuxEssais_.ligneExacteEtape) v.etapeCourante = 1;
}

bool EcranDeuxEssais::gagnePoint() const {
    return reglesDeuxEssais_.seuilPointApresEchec < 0 || essaisLigne == 0 ||
           v.nbReussites > reglesDeuxEssais_.seuilPointApresEchec;
}

Text EcranDeuxEssais::choisitAide() const {
    if (v.nbEssais == 2) return U"                    je te donne la correction";
    if (signeFaux(3, 5)) return U"                  fais bien attention aux signes  ";
    if (v.etapeCourante == 1) return U"                  tu as le droit à un autre essai ";
    if (v.nbOuvrantes >= 1) return U"                supprime les parenthèses ";
    return U"        développe correctement chaque parenthèse";
}

void EcranDeuxEssais::signaleErreur() {
    if (v.nbEssais < 2) {
        if (v.nbReussites > reglesDeuxEssais_.plancherEchec &&
            v.nbReussites != reglesDeuxEssais_.scoreEpargne)
            v.nbReussites = v.nbReussites - 1;
        v.nbEssais = v.nbEssais + 1;
        const Text aide = choisitAide();
        afficheFaux(aide);
        if (reglesDeuxEssais_.aideGardee) v.texteMessage = aide;
        v.nbOuvrantes = 0;
        return;
    }
    titre.setCaption(U" Correction ");
    effaceBandeMessage();
    v.couleur = 12;
    setFont(U"Times new roman", 20);
    const double x = v.debutReponse - 6;
    const Text& developpee = av.morceaux[reglesDeuxEssais_.morceauLigneDeveloppee];
    if (v.etapeCourante == 0) {
        v.ligneReponse = static_cast<int>(regles_.ligne1);
        effaceReponse();
        imprimeLigne(x, regles_.ligne1, developpee);
    }
    if (!developpee.empty()) v.ligneReponse = static_cast<int>(regles_.ligne2);
    effaceReponse();
    v.couleur = 12;
    setFont(U"Times new roman", 20);
    imprimeEnCouleurA(x, v.ligneReponse, av.morceaux[reglesDeuxEssais_.morceauLigneReduite]);
    afficheEgal(v.ligneReponse);
    afficheScore();
}

std::vector<std::string> EcranDeuxEssais::lignesReponseJuste() const {
    if (v.nbEssais >= reglesDeuxEssais_.essaisAvantCorrection) return {};
    return EcranAlgebre::lignesReponseJuste();
}
