#include "programs/nelbrath/identites.h"

#include "programs/nelbrath/generateurs.h"
#include "programs/nelbrath/produits.h"

namespace nelbrath {

namespace {

constexpr double kEgalX = 216; // the "= " of the answer lines, 24 left of the answer
constexpr double kLigne1 = 120, kLigne2 = 160;

ReglesDeuxEssais reglesIdentites() {
    ReglesDeuxEssais r = reglesDeuxEssais(U"accueil", U"FIN2");
    reglesNelbrath(r, U"algebre2");
    r.editeur.longueurMax = 38;
    r.editeur.parentheses = false;
    r.editeur.carre = true;
    r.zeroSeulReduit = false;
    r.scoreChargement = 0;
    r.scoreFin = 9;
    r.plancherEchec = 0;
    r.questionY = kLigne1;
    r.ligne1 = kLigne1;
    r.ligne2 = kLigne2;
    r.hauteurEffacement = 40;
    r.retraitEffacement = 2;
    r.essaisAvantCorrection = 1;
    r.disposition.aide = {40, 213, 440, 273, 200, 220, 70, 250};
    // The band wiped by a key while the arrows are hidden starts 10 points higher here.
    r.disposition.bandeHaut = 210;
    return r;
}

} // namespace

Identites::Identites(App& app, AlgebraVariables& v)
    : RetourAccueil(app, U"algebre2", v, reglesIdentites()) {
    style = WindowStyle::FullScreen;
}

void Identites::visitVariables(const VarVisitor& visit) {
    EcranDeuxEssais::visitVariables(visit);
    visit("typeIdentite", static_cast<long long>(typeIdentite));
}

void Identites::genereQuestion(int& score) {
    const QuestionIdentite q = genereIdentite(score, app().random());
    chargeQuestion(av, q.question);
    typeIdentite = q.typeIdentite;
}

void Identites::nouvelleQuestion() {
    if (!poseQuestion()) return;
    setFont(U"Times new roman", 20);
    v.debutReponse = 240;
    // The question ends 36 points left of the answer.
    v.couleur = 1;
    imprimeEnCouleurA(num::roundHalfEven(v.debutReponse - textWidth(v.enonce) - 36), kLigne1,
                      v.enonce);
    v.ligneReponse = static_cast<int>(kLigne1);
    v.reponse.clear();
    afficheEgal(kLigne1);
    afficheReponse();
    print(U"  ?");
    v.longueurNombre = 0;
    v.nbEssais = 0;
    v.etapeCourante = 0;
    fleche.setVisible(false);
    arret.setVisible(false);
    afficheLigneOuverte();
}

void Identites::verifieReponse() {
    v.etapeCourante = v.etapeCourante + 1;
    if (ligneJuste()) accepteLigne(messageEtape());
}

Text Identites::choisitAide() const {
    // A fourth or later check gets the third one's hint, so that its correction ends the
    // question.
    if (v.etapeCourante >= 3) return U"                   observe bien la correction";
    if (v.reponse.find(U'²') == Text::npos && nbValeursFausses == 1)
        return U"                     tu as oublié le carré ";
    if (signeFaux(3, 3)) return U"             tu te trompes d'identité remarquable  ";
    if (signeFaux(4, 4)) {
        if (typeIdentite == 1 && nbValeursFausses == 2)
            return U"                  tu oublies le double produit";
        return U"                tu as le droit à un autre essai ";
    }
    if (signeFaux(5, 5)) return U"                    tu te trompes de signe";
    return U"                tu as le droit à un autre essai ";
}

void Identites::signaleErreur() {
    if (v.nbEssais == 0) {
        v.nbEssais = 1;
        if (v.nbReussites > 0) v.nbReussites = v.nbReussites - 1;
        afficheFaux(choisitAide());
        return;
    }
    titre.setCaption(U" Correction ");
    v.nbEssais = 0;
    etapeCorrection();
}

void Identites::etapeCorrection() {
    const auto& m = av.morceaux;
    v.couleur = 12;
    setFont(U"Times new roman", 20);
    if (v.etapeCourante == 1) {
        // The identity in A and B, its "=" above the answer's.
        imprimeEnCouleurA(num::roundHalfEven(kEgalX - textWidth(m[9])), 80, m[9]);
        print(m[10]);
        v.couleur = 1;
        effaceReponse();
        imprimeEnCouleurA(kEgalX, kLigne1, U"=  ?");
    } else if (v.etapeCourante == 2) {
        if (v.ligneReponse == kLigne1) {
            effaceReponse();
            imprimeIdentiteAppliquee();
            v.ligneReponse = static_cast<int>(kLigne2);
        }
        v.couleur = 1;
        effaceReponse();
        imprimeEnCouleurA(kEgalX, kLigne2, U"=  ?");
    } else {
        effaceReponse();
        imprimeEnCouleurA(v.debutReponse - 6, kLigne2, m[5] + m[6] + m[7] + m[8]);
        v.couleur = 1;
        imprimeEnCouleurA(kEgalX, kLigne2, U"= ");
        boxFilled(0, 210, scaleWidth(), 273, paletteColor(15));
        afficheScore();
    }
}

void Identites::imprimeIdentiteAppliquee() {
    const auto& m = av.morceaux;
    // The small multiplication sign sits lower, in a smaller font.
    auto fois = [this] {
        setFont(U"Arial", 11);
        currentY = kLigne1 + 8;
        print(U" x");
        setFont(U"Times new roman", 20);
        currentY = kLigne1;
    };
    imprimeEnCouleurA(v.debutReponse - 6, kLigne1, m[11] + U" ²");
    if (typeIdentite == 1) {
        print(m[2] + U" ( 2");
        fois();
        print(m[1]);
        fois();
        print(m[3] + U" ) + ");
    } else {
        print(U" - ");
    }
    print(m[12] + U" ²");
}

void Identites::afficheScore() {
    EcranDeuxEssais::afficheScore();
    v.etapeCourante = 0;
}

} // namespace nelbrath
