#include "framework/ecran_exercice.h"

#include <algorithm>

#include "framework/etapes.h"
#include "framework/evaluator.h"
#include "framework/line_editor.h"
#include "framework/reponse_juste.h"

namespace {
// The level niveauLigne gives a right line, read off its characters: a sign past the first
// one parts two terms.
int etapeTapee(const Text& ligne, bool carres) {
    Text t;
    for (char32_t c : ligne)
        if (c != U' ') t += c;
    if (t.find(U'(') != Text::npos) return 1;
    if (carres && t.find(U'²') != Text::npos) return 2;
    if (t.find(U'x') != Text::npos) return 3;
    if (t.find_first_of(U"+-", 1) != Text::npos) return 4;
    return 5;
}
} // namespace

EcranExercice::EcranExercice(App& app, Text name, LineVariables& vars, ReglesExercice regles)
    : EcranStandard(app, std::move(name), vars), lv(vars), regles_(std::move(regles)) {
    style = WindowStyle::ToolWindow;
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    titre.setTwips(1560, 360, 6855, 495);
    fleche.setTwips(9720, 7200, 480, 480);
    arret.setTwips(240, 7080, 480, 480);
}

void EcranExercice::Form_Load() {
    setBackColorIndex(15);
    score() = 0;
    for (int k = 1; k <= 4; ++k)
        aides()[k] = regles_.aides[k - 1];
}

void EcranExercice::Form_Activate() {
    nouvelleQuestion();
}

void EcranExercice::nouvelleQuestion() {
    if (score() == regles_.scoreFin) {
        sortieFinNiveau();
        return;
    }
    cls();
    v.longueurNombre = 0;
    v.nbOuvrantes = 0;
    v.nbFermantes = 0;
    v.nbEssais = 0;
    int copie = score();
    genereQuestion(copie);
    if (regles_.etapeDepart >= 0) v.etapeCourante = regles_.etapeDepart;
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

void EcranExercice::saisitReponse() {
    appliqueIssue(editeLigne(v, aides()[0], regles_.carres));
}

void EcranExercice::reecritReponse() {
    v.messageAffiche = 0;
    v.couleur = 1;
    effaceReponse();
    afficheLigne(v.reponse);
    print(U" ?");
}

bool EcranExercice::valeurJuste() const {
    return !v.horsLimites && static_cast<long long>(v.resultat) == lv.valeurAttendue;
}

int EcranExercice::niveauLigne(const Text& ligne, bool correction) const {
    auto contient = [&](char32_t c) { return ligne.find(c) != Text::npos; };
    int niveau = 5;
    if (v.nbTermes > 1) niveau = 4;
    if (contient(U'x')) niveau = 3;
    if (regles_.carres && contient(U'²')) niveau = 2;
    if (!correction) {
        if (contient(U'(')) niveau = 1;
    } else if (regles_.parenthesesCorrection == ParenthesesCorrection::ContenuLong &&
               v.etapeCourante < 2) {
        const size_t ouvrante = ligne.find(U'('), fermante = ligne.find(U')');
        if (ouvrante != Text::npos && fermante != Text::npos &&
            static_cast<long long>(fermante) - static_cast<long long>(ouvrante) > 3)
            niveau = 1;
    }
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
        if (v.horsLimites) horsLimitesAccepte_ = true;
        v.nbEssais = 0;
        const int niveau = niveauLigne(v.reponse, false);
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
        const auto& epargnes = regles_.scoresEpargnes;
        if (score() > 0 && std::find(epargnes.begin(), epargnes.end(), score()) == epargnes.end())
            --score();
        if (regles_.passeLesPuissances && v.etapeCourante == 2) v.etapeCourante = 3;
        v.texteMessage = aides()[std::clamp<int>(v.etapeCourante, 0, 4)];
        afficheAide();
        return;
    }
    v.nbEssais = 0;
    v.couleur = 12;
    effaceReponse();
    const int k = std::clamp<int>(v.etapeCourante + regles_.decalageCorrection, 0, 12);
    const Text correction = lv.etapes[k];
    afficheLigne(correction);
    v.expressionEnCours = correction;
    evalueExpression(v);
    ++v.etapeCourante;
    const int niveau = niveauLigne(correction, true);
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

void EcranExercice::verifieInvariants(std::vector<std::string>& fautes) const {
    if (static_cast<int>(v.reponse.size()) > kLongueurMaxLigne)
        fautes.push_back("la ligne tapée dépasse " + std::to_string(kLongueurMaxLigne) +
                         " caractères");
    EcranStandard::verifieInvariants(fautes);
    if (aQuatreChiffres(v.enonce)) fautes.push_back("question intapable: " + toUtf8(v.enonce));
    for (int k = 0; k < static_cast<int>(lv.etapes.size()); ++k)
        if (aQuatreChiffres(lv.etapes[k]))
            fautes.push_back("ligne attendue " + std::to_string(k) +
                             " intapable: " + toUtf8(lv.etapes[k]));
    if (horsLimitesAccepte_) fautes.push_back("ligne hors limites prise pour juste");
}

std::vector<std::string> EcranExercice::lignesReponseJuste() const {
    if (v.nbEssais != 0 || fleche.visible || arret.visible) return {};
    // The first line of the calculation from the correction's on that takes a step further;
    // the value once the lines run out.
    Text ligne = fromUtf8(std::to_string(static_cast<long long>(lv.valeurAttendue)));
    for (int k = std::max(0, v.etapeCourante + regles_.decalageCorrection);
         k < static_cast<int>(lv.etapes.size()) && !lv.etapes[k].empty(); ++k)
        if (etapeTapee(lv.etapes[k], regles_.carres) > v.etapeCourante) {
            ligne = lv.etapes[k];
            break;
        }
    return lignesTapeReponse(v.reponse.size(), ligne);
}
