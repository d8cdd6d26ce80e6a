#include "framework/ecran_exercice.h"

#include "framework/evaluator.h"
#include "framework/line_editor.h"

EcranExercice::EcranExercice(App& app, Text name, LineVariables& vars)
    : EcranStandard(app, std::move(name), vars), lv(vars) {
    style = WindowStyle::FullScreen;
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    titre.setTwips(1560, 360, 6855, 495);
    fleche.setTwips(9720, 7200, 480, 480);
    arret.setTwips(240, 7080, 480, 480);
    fleche.onClick = [this] { fleche_Click(); };
    arret.onClick = [this] { arret_Click(); };
}

std::array<Text, 4> EcranExercice::textesAides() const {
    return {U"j'effectue d'abord les opérations entre parenthèses",
            U"je calcule d'abord les puissances", U"j'effectue d'abord les multiplications",
            U"je termine le calcul"};
}

void EcranExercice::Form_Load() {
    keyPreview = true;
    setBackColorIndex(15);
    v.nbReussites = 0;
    const auto aides = textesAides();
    for (int k = 1; k <= 4; ++k)
        lv.aides[k] = aides[k - 1];
}

void EcranExercice::Form_Activate() {
    nouvelleQuestion();
}

void EcranExercice::nouvelleQuestion() {
    if (v.nbReussites == 10) {
        sortieFinNiveau();
        return;
    }
    cls();
    v.longueurNombre = 0;
    v.nbOuvrantes = 0;
    v.nbFermantes = 0;
    v.nbEssais = 0;
    int score = v.nbReussites;
    genereQuestion(score);
    v.posX = 140;
    v.posY = 60;
    v.couleur = 1;
    afficheLigne(v.enonce);
    v.posY = 90;
    v.reponse.clear();
    afficheLigne(v.reponse);
    print(U"  ?");
    fleche.setVisible(false);
    arret.setVisible(false);
}

void EcranExercice::Form_KeyDown(int keyCode) {
    if (keyCode != key::Right && keyCode != key::Enter) return;
    if (arret.visible)
        nouvelleQuestion();
    else if (fleche.visible)
        signaleErreur();
}

void EcranExercice::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (v.nbEssais != 0) {
        signaleErreur();
        return;
    }
    if (!fleche.visible) effaceBandeMessage();
    if (c == 27) {
        if (arret.visible) {
            sortieEchap();
        } else {
            v.reponse.clear();
            v.longueurNombre = 0;
            v.nbOuvrantes = 0;
            v.nbFermantes = 0;
            v.nbEssais = 1;
            signaleErreur();
        }
        return;
    }
    if (c == 13) {
        if (v.reponse.empty()) {
            v.couleur = 1;
            effaceReponse();
            afficheLigne(v.reponse);
            print(U" ?");
        } else {
            saisitReponse();
        }
        return;
    }
    if (!fleche.visible) saisitReponse();
}

void EcranExercice::fleche_Click() {
    if (arret.visible)
        nouvelleQuestion();
    else
        signaleErreur();
}

void EcranExercice::saisitReponse() {
    const EditorOutcome r = editeLigne(v, lv.aides[0]);
    if (!r.message.empty()) afficheMessage(r.message);
    if (r.verify) verifieReponse();
    if (r.redraw) {
        v.messageAffiche = 0;
        v.couleur = 1;
        effaceReponse();
        afficheLigne(v.reponse);
        print(U" ?");
    }
}

bool EcranExercice::valeurJuste() const {
    return !v.horsLimites && static_cast<long long>(v.resultat) == lv.valeurAttendue;
}

int EcranExercice::niveauLigne(const Text& ligne) const {
    int niveau = 5;
    if (v.nbTermes > 1) niveau = 4;
    if (ligne.find(U'x') != Text::npos) niveau = 3;
    if (ligne.find(U'(') != Text::npos) niveau = 1;
    return niveau;
}

void EcranExercice::verifieReponse() {
    v.couleur = 1;
    v.expressionEnCours = v.reponse;
    evalueExpression(v);
    v.longueurNombre = 0;
    v.nbFermantes = 0;
    v.nbOuvrantes = 0;
    if (valeurJuste()) {
        v.nbEssais = 0;
        const int niveau = niveauLigne(v.reponse);
        if (niveau < 5) {
            if (niveau > v.etapeCourante) v.etapeCourante = niveau;
            effaceReponse();
            if (v.posY > 60 + 30 * v.etapeCourante) v.posY = 60 + 30 * v.etapeCourante;
            effaceReponse();
            afficheLigne(v.reponse);
            v.posY += 30;
            effaceReponse();
            v.reponse.clear();
            afficheLigne(v.reponse);
            print(U" ?");
            afficheMessage(U"  c'est bien, continue ton calcul ");
        } else {
            effaceReponse();
            afficheLigne(v.reponse);
            if (!v.reponse.empty() && v.reponse[0] == U'0' && v.reponse.size() > 1)
                afficheMessage(U" Bravo, il ne reste plus qu'à supprimer les 0 inutiles ");
            else
                felicite();
        }
    } else {
        signaleErreur();
    }
    v.reponse.clear();
}

void EcranExercice::signaleErreur() {
    effaceReponse();
    afficheLigne(v.reponse);
    if (v.nbEssais == 0) {
        v.nbEssais = 1;
        if (v.nbReussites > 0 && v.nbReussites != 3 && v.nbReussites != 7) --v.nbReussites;
        if (v.etapeCourante == 2) v.etapeCourante = 3;
        v.texteMessage = lv.aides[std::clamp<int>(v.etapeCourante, 0, 4)];
        afficheAide();
        return;
    }
    v.nbEssais = 0;
    v.couleur = 12;
    effaceReponse();
    const Text correction = lv.etapes[std::clamp<int>(v.etapeCourante, 0, 12)];
    afficheLigne(correction);
    v.expressionEnCours = correction;
    evalueExpression(v);
    ++v.etapeCourante;
    int niveau = 5;
    if (v.nbTermes > 1) niveau = 4;
    if (correction.find(U'x') != Text::npos) niveau = 3;
    if (niveau > v.etapeCourante) v.etapeCourante = niveau;
    effaceBandeMessage();
    v.couleur = 1;
    if (v.etapeCourante >= 5) {
        titre.setCaption(U"  Correction  ");
        afficheScore();
    } else {
        v.posY += 30;
        afficheLigne(U" ?");
    }
}
