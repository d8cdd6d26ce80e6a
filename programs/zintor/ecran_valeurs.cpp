#include "programs/zintor/ecran_valeurs.h"

#include <algorithm>

#include "framework/reponse_juste.h"
#include "programs/zintor/editeur_valeur.h"

namespace zintor {

namespace {
// Every exit leaves home; the stop arrow and Esc set the score to 0.
ReglesExercice reglesEcran(const Text& nom) {
    ReglesExercice r;
    r.arret = {true, U"", U"accueil"};
    r.echap = {true, nom, U"accueil"};
    r.finNiveau = {false, nom, U"FIN"};
    return r;
}
} // namespace

EcranValeurs::EcranValeurs(App& app, Text name, LineVariables& v)
    : EcranExercice(app, name, v, reglesEcran(name)) {
    titre.setTwips(2160, 240, 5295, 495);
}

void EcranValeurs::afficheEnLigne(const Text& texte) {
    setForeColorIndex(v.couleur);
    currentX = v.debutReponse;
    currentY = ligne();
    setFont(U"Times new roman", 18);
    print(texte);
}

void EcranValeurs::signaleErreur() {
    effaceReponse();
    afficheEnLigne(v.reponse);
    sansFaute() = 0;
    if (v.nbEssais == 0) {
        v.nbEssais = 1;
        v.texteMessage = aidesCalcul[std::clamp<int>(etapeMontree, 0, 2)];
        afficheAide();
        return;
    }
    v.nbEssais = 0;
    v.couleur = 12;
    effaceReponse();
    ++etapeMontree;
    const Text& revelee = lv.etapes[std::clamp<int>(etapeMontree, 1, 3)];
    afficheEnLigne(revelee);
    v.debutReponse += num::roundHalfEven(textWidth(revelee));
    v.longueurNombre = 0;
    effaceBandeMessage();
    v.couleur = 1;
    if (etapeMontree < nbEtapes) {
        afficheEnLigne(U" = ?");
        v.debutReponse += num::roundHalfEven(textWidth(U" = "));
    } else if (numero() == 3) {
        afficheScore();
    } else {
        nouvelleQuestion();
    }
}

void EcranValeurs::effaceReponse() {
    boxFilled(v.debutReponse - 4, ligne(), scaleWidth(), ligne() + 40, paletteColor(15));
}

void EcranValeurs::felicite() {
    if (numero() != 3) {
        nouvelleQuestion();
        return;
    }
    // The point goes only to an exercise whose three values were right at the first try.
    if (sansFaute() == 3) {
        ++score();
        afficheBravo();
    }
    afficheScore();
}

void EcranValeurs::Form_Load() {
    setBackColorIndex(15);
    score() = 0;
    numero() = 0;
}

void EcranValeurs::nouvelleQuestion() {
    if (score() == regles().scoreFin) {
        sortieFinNiveau();
        return;
    }
    // A number outside the sub-questions, left by another screen, starts a new exercise.
    if (numero() < 0 || numero() >= 3) numero() = 0;
    ++numero();
    if (numero() == 1) {
        cls();
        nouvelExercice();
        sansFaute() = 0;
    }
    ++sansFaute();
    construitExpression(numero());
    v.debutReponse = 100;
    ligne() = 60 + 40 * numero();
    v.couleur = 1;
    const Text& expression = expressions[std::clamp<int>(numero(), 1, 3)];
    afficheEnLigne(expression);
    v.debutReponse = 100 + num::roundHalfEven(textWidth(U" = " + expression));
    v.reponse.clear();
    print(U" =  ?");
    v.longueurNombre = 0;
    v.nbEssais = 0;
    fleche.setVisible(false);
    arret.setVisible(false);
}

void EcranValeurs::saisitReponse() {
    appliqueIssue(editeValeur(v, lettreAide(), aidesCalcul[0]));
}

void EcranValeurs::reecritReponse() {
    v.messageAffiche = 0;
    v.couleur = 1;
    effaceReponse();
    afficheEnLigne(v.reponse);
}

void EcranValeurs::construitExpression(int n) {
    const SousQuestion q = sousQuestion(n);
    etapeMontree = 0;
    nbEtapes = q.nbEtapes;
    expressions[std::clamp(n, 1, 3)] = q.expression;
    for (int k = 1; k <= 3; ++k)
        lv.etapes[k] = q.etapes[k];
    aidesCalcul = q.aidesCalcul;
    lv.valeurAttendue = q.valeurAttendue;
}

void EcranValeurs::verifieReponse() {
    v.couleur = 1;
    if (static_cast<long long>(num::numericValue(v.reponse)) != lv.valeurAttendue) {
        signaleErreur();
    } else {
        v.nbEssais = 0;
        effaceReponse();
        afficheEnLigne(v.reponse);
        if (v.reponse[0] == U'0' && v.reponse.size() >= 2) {
            afficheMessage(U" Bravo, il ne reste plus qu'à supprimer les 0 inutiles ");
            // The refused digits no longer count: the pupil retypes the whole value.
            v.longueurNombre = 0;
        } else {
            felicite();
        }
    }
    v.reponse.clear();
}

std::vector<std::string> EcranValeurs::lignesReponseJuste() const {
    if (v.nbEssais != 0 || fleche.visible || arret.visible) return {};
    return lignesTapeReponse(v.reponse.size(),
                             fromUtf8(std::to_string(static_cast<long long>(lv.valeurAttendue))));
}

} // namespace zintor
