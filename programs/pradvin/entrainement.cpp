#include "programs/pradvin/entrainement.h"

namespace pradvin {

EcranEntrainement::EcranEntrainement(App& app, Text name, Variables& v, const ReglesEntrainement& r)
    : EcranPradvin(app, std::move(name), v, v.nbPoints, r.disposition, true), titre(*titreEcran) {
    caption = this->name();
    titre.move(r.titreGauche, 12);
    titre.width = r.titreLargeur;
    titre.height = 24.75;
    titre.setCaption(U"Pradvin");
    fleche.move(r.flecheGauche, 330);
    fleche.width = 24;
    fleche.height = 24;
    Minuterie.interval = 20000;
    Minuterie.enabled = true;
    Minuterie.onTimer = [this] { Minuterie_Timer(); };
    const Sortie accueil{true, U"", U"accueil"};
    sorties_ = {accueil, accueil, {false, U"", U"FIN"}, 10};
}

void EcranEntrainement::signaleErreur() {
    avanceEtape();
    effaceReponse();
    ecritLigne(v.reponse);
    const double y = ligneFaux();
    if (marqueErreur) v.erreur = 1;
    if (score() > 0) --score();
    marqueFaux(y);
    v.couleur = 12;
    if (flecheApresFaux()) fleche.setVisible(true);
    apresFaux();
}

void EcranEntrainement::felicite() {
    if (questionPrincipale()) {
        // An answer checked behind FIN at the level's end earns nothing more.
        if (score() < sorties_.scoreFin) ++score();
        afficheBravoEtRegle();
    }
    apresSucces();
}

void EcranEntrainement::Form_Activate() {
    if (echeanceDue_) echeance(true);
    if (gardee_) {
        remetQuestion(false);
        gardee_.reset();
    }
    nouvelleEtape();
}

void EcranEntrainement::arret_Click() {
    quitte(sorties_.arret);
}

void EcranEntrainement::closeBox() {
    if (!marqueErreur || v.erreur != 1) score() = 0;
    app().show(U"accueil");
}

void EcranEntrainement::quitte(const Sortie& s) {
    garde();
    sors(s);
}

void EcranEntrainement::garde() {
    gardee_ = Question{v.reponse,       v.posX,           v.posY,   v.couleur, v.erreur,
                       v.etapeCourante, v.valeurAttendue, v.enonce, v.etapes};
}

void EcranEntrainement::remetQuestion(bool avecEtape) {
    const Question& q = *gardee_;
    v.reponse = q.reponse;
    v.posX = q.posX;
    v.posY = q.posY;
    v.couleur = q.couleur;
    v.erreur = q.erreur;
    if (avecEtape) v.etapeCourante = q.etapeCourante;
    v.valeurAttendue = q.valeurAttendue;
    v.enonce = q.enonce;
    v.etapes = q.etapes;
}

void EcranEntrainement::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (v.erreur == 1) {
        if (c == 27)
            quitte({false, U"", U"accueil"});
        else
            nouvelleEtape();
        return;
    }
    if (!fleche.visible) effaceBandeMessage();
    if (c == 27) {
        sortieEchap();
    } else if (c == 13) {
        if (v.reponse.empty())
            reecritReponse();
        else
            saisitReponse();
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void EcranEntrainement::Form_Load() {
    setBackColorIndex(15);
    score() = 0;
    v.etapeCourante = 0;
    v.erreur = 0;
}

void EcranEntrainement::Minuterie_Timer() {
    // Another screen in front works on the shared answer, step and miss flag: the time-out
    // waits for it to be left.
    if (const Form* devant = app().active();
        devant && devant != this && devant->name() != U"accueil") {
        echeanceDue_ = true;
        Minuterie.setEnabled(false);
        return;
    }
    echeance();
}

void EcranEntrainement::echeanceEnAttente() {
    if (echeanceDue_) echeance(true);
}

void EcranEntrainement::echeance(bool retenue) {
    echeanceDue_ = false;
    const bool absent = gardee_.has_value();
    const Int16 etapeDevant = v.etapeCourante;
    if (absent) remetQuestion(true);
    std::optional<bool> juste;
    if (!enCorrection()) {
        posMessage = 140;
        v.consigne = U" tu dois répondre en moins de 30 secondes ";
        juste = num::numericValue(v.reponse) == valeurEtape();
        verifieReponse();
    }
    if (!absent) return;
    garde();
    // The step belongs to the screen in front again. Due with the home in front, the check's
    // step bookkeeping lands on the home's value, the one variable they share; held behind
    // another screen, the step stays where that screen left it.
    v.etapeCourante = etapeDevant;
    if (juste && !retenue) {
        if (*juste)
            apresScore();
        else
            avanceEtape();
    }
}

bool EcranEntrainement::cadreEtape() {
    Minuterie.setInterval(30000);
    // Only a main question is timed: a guided step may also be reached from the step the
    // home left while this screen's question was running.
    Minuterie.setEnabled(false);
    if (score() == sorties_.scoreFin) {
        sortieFinNiveau();
        return false;
    }
    boxFilled(1, 300, scaleWidth(), 380, paletteColor(15));
    fleche.setVisible(false);
    arret.setVisible(false);
    v.erreur = 0;
    v.reponse.clear();
    v.consigne.clear();
    posMessage = 140;
    return true;
}

void EcranEntrainement::verifieReponse() {
    v.couleur = 1;
    Minuterie.setEnabled(false);
    if (num::numericValue(v.reponse) == valeurEtape()) {
        effaceReponse();
        ecritLigne(v.reponse);
        felicite();
    } else {
        signaleErreur();
    }
}

std::vector<std::string> EcranEntrainement::lignesReponseJuste() const {
    if (!questionOuverte()) return {};
    return tapeReponse(valeurEtape());
}

} // namespace pradvin
