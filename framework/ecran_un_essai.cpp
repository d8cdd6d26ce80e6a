#include "framework/ecran_un_essai.h"

ReglesAlgebre reglesUnEssai(const Text& accueil, const Text& fin) {
    ReglesAlgebre r;
    r.arret = {false, U"", accueil};
    r.echap = {true, U"", accueil};
    r.finNiveau = {true, U"", fin};
    return r;
}

EcranUnEssai::EcranUnEssai(App& app, Text name, AlgebraVariables& v, ReglesAlgebre regles)
    : EcranAlgebre(app, std::move(name), v, std::move(regles)) {}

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
    effaceReponse();
    afficheReponse();
    controle();
    v.longueurNombre = 0;
    if (regles_.zeroSeulReduit && v.reponse == U"0 ") v.zeroInutile = 0;
    if (!dernierControle.juste()) {
        signaleErreur();
        v.reponse.clear();
        return;
    }
    const bool plusCourt = v.nbTermes > v.nbTermesAttendus;
    if (plusCourt || v.unInutile == 1 || v.zeroInutile == 1) {
        // The exact line becomes the step line, replacing an earlier one.
        v.ligneReponse = static_cast<int>(regles_.ligne1);
        effaceReponse();
        afficheReponse();
        v.reponse.clear();
        imprimeA(v.debutReponse - regles_.ecartEgal, regles_.ligne2, U"= ");
        v.ligneReponse = static_cast<int>(regles_.ligne2);
        afficheReponse();
        print(U" ?");
    }
    v.etapeCourante = 1;
    if (plusCourt)
        afficheMessage(U"  c'est bien, continue à réduire  ");
    else if (v.unInutile == 1)
        afficheMessage(U" Bravo, il ne reste plus qu'à supprimer les 1 inutiles ");
    else if (v.zeroInutile == 1)
        afficheMessage(U" Bravo, il ne reste plus qu'à supprimer les 0 inutiles ");
    else
        felicite();
    v.reponse.clear();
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
    fleche.setVisible(false);
    setFont(U"Times new roman", 20);
    effaceReponse();
    boxFilled(0, 210, 450, 240, paletteColor(15));
    boxFilled(0, 200, scaleWidth(), 400, paletteColor(15));
    boxFilled(v.debutReponse, regles_.ligne1, scaleWidth(), regles_.ligne1 + 20, paletteColor(15));
    const auto& m = av.morceaux;
    v.couleur = 12;
    imprimeA(v.debutReponse, regles_.ligne1,
             m[7] + m[5] + m[8] + m[2] + m[9] + signeConstante + m[10]);
    v.reponse.clear();
    imprimeA(v.debutReponse, regles_.ligne2, m[11]);
    imprimeA(v.debutReponse - regles_.ecartEgal, regles_.ligne2, U"=");
    afficheScore();
}
