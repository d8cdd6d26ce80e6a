#include "framework/ecran_un_essai.h"

ReglesUnEssai reglesUnEssai(const Text& accueil, const Text& fin) {
    ReglesUnEssai r;
    sortiesAlgebre(r, accueil, fin);
    return r;
}

EcranUnEssai::EcranUnEssai(App& app, Text name, AlgebraVariables& v, ReglesUnEssai regles)
    : EcranAlgebre(app, std::move(name), v, regles), reglesUnEssai_(std::move(regles)) {
    effaceLigneEtape = false;
}

void EcranUnEssai::visitVariables(const VarVisitor& visit) {
    visit("signeConstante", signeConstante);
}

void EcranUnEssai::nouvelleQuestion() {
    if (!poseQuestion()) return;
    imprimeQuestion();
    v.debutReponse = static_cast<int>(
        regles_.debutReponse > 0 ? regles_.debutReponse
                                 : num::roundHalfEven(xQuestion() + 10 + textWidth(v.enonce)));
    v.reponse.clear();
    v.longueurNombre = 0;
    v.nbOuvrantes = 0;
    v.nbFermantes = 0;
    fleche.setVisible(false);
    arret.setVisible(false);
    v.ligneReponse = static_cast<int>(regles_.ligne1);
    afficheLigneOuverte();
}

void EcranUnEssai::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (!fleche.visible) effaceBandeMessage();
    if (c == 27) {
        if (arret.visible)
            sortieEchap();
        else if (!fleche.visible)
            verifieReponse();
        else
            afficheCorrection();
        return;
    }
    if (!fleche.visible) saisitReponse();
}

void EcranUnEssai::verifieReponse() {
    v.longueurNombre = 0;
    if (!ligneJuste()) return;
    v.etapeCourante = 1;
    accepteLigne(messageEtape());
}

Text EcranUnEssai::choisitAide() const {
    if (signeFaux(3, 6)) return U"               regarde bien les signes  ";
    if (v.reponse.find(U'²') == Text::npos) {
        if (v.ligneReponse == regles_.ligne2) return U"            où est passé le carré ? ";
        return U"       tu as oublié le carré : " + av.morceaux[12];
    }
    return U"              observe bien la correction ";
}

void EcranUnEssai::signaleErreur() {
    titre.setCaption(U" Correction ");
    fleche.setVisible(true);
    afficheFaux(choisitAide());
}

void EcranUnEssai::afficheCorrection() {
    const CorrectionUnEssai& c = reglesUnEssai_.correction;
    fleche.setVisible(false);
    setFont(U"Times new roman", 20);
    effaceReponse();
    effaceBoites(c.avant);
    const bool etapeGardee = v.ligneReponse != regles_.ligne1;
    if (c.videReponse) v.reponse.clear();
    v.couleur = 12;
    for (const LigneCorrection& l : c.lignes) {
        if (l.surLigneTapee && etapeGardee) continue;
        if (l.surLigneTapee) effaceReponse();
        Text texte;
        for (int i : l.morceaux)
            texte += i == kSigneConstante ? signeConstante : av.morceaux[i];
        const double y = l.ligne == 1 ? regles_.ligne1 : regles_.ligne2;
        imprimeEnCouleurA(v.debutReponse, y, texte);
        if (l.egal) imprimeEnCouleurA(v.debutReponse - regles_.ecartEgal, y, U"=");
    }
    effaceBoites(c.apres);
    afficheScore();
}
