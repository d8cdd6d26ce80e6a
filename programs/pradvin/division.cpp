#include "programs/pradvin/division.h"

#include "framework/visite_variables.h"

namespace pradvin {

namespace {
ReglesEntrainement regles() {
    DispositionPradvin d;
    d.messages = messagesPradvin(240, 260);
    d.regle = U" Tu dois réussir 10 opérations sans te tromper ";
    d.regleX = 140;
    d.margeEfface = 8;
    return {d, 174, 156.75, 450};
}
} // namespace

Division::Division(App& app, Variables& v) : EcranEntrainement(app, U"division", v, regles()) {
    marqueErreur = false;
    reglesReponse.zero = ZeroEnTete::Refuse;
}

void Division::Form_Load() {
    setBackColorIndex(15);
    score() = 0;
    modeCorrection = 0;
}

void Division::Form_Activate() {
    // A correction cannot be left half-way: one pending here has not started, whatever step
    // the home's cycle or another screen left in the shared step.
    if (modeCorrection == 1) v.etapeCourante = 0;
    EcranEntrainement::Form_Activate();
}

void Division::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (modeCorrection == 1) {
        if (c == 27) modeCorrection = 0;
        if (c != 13) nouvelleEtape();
        return;
    }
    if (!fleche.visible) effaceBandeMessage();
    if (c == 27) {
        sortieEchap();
    } else if (c == 13) {
        if (arret.visible) return;
        if (v.reponse.empty())
            reecritReponse();
        else
            saisitReponse();
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void Division::genereQuestion() {
    modeCorrection = 0;
    v.etapeCourante = 0;
    attenteReste = 0;
    v.erreur = 0;
    const QuestionDivision q = genereQuestionDivision(score(), app().random());
    diviseur = q.diviseur;
    v.enonce = q.enonce;
    v.valeurAttendue = q.quotient;
    longueurQuotient = static_cast<int>(q.chiffresQuotient.size());
    longueurDividende = static_cast<int>(q.chiffresDividende.size());
    quotient = {};
    dividende = {};
    restes = {};
    for (size_t i = 0; i < q.chiffresQuotient.size(); ++i) {
        quotient[i + 1] = q.chiffresQuotient[i];
        restes[i + 1] = q.restes[i];
    }
    for (size_t i = 0; i < q.chiffresDividende.size(); ++i)
        dividende[i + 1] = q.chiffresDividende[i];
}

void Division::nouvelleEtape() {
    setFont(U"Times New Roman", 28);
    fleche.setVisible(false);
    arret.setVisible(false);
    if (score() == sorties_.scoreFin) {
        sortieFinNiveau();
        return;
    }
    if (modeCorrection == 0)
        nouvelleQuestionDivision();
    else
        corrige();
}

void Division::nouvelleQuestionDivision() {
    boxFilled(1, 300, scaleWidth(), 380, paletteColor(15));
    v.reponse.clear();
    titre.setCaption(U"Pradvin");
    v.consigne.clear();
    posMessage = 140;
    Minuterie.setInterval(30000);
    Minuterie.setEnabled(true);
    cls();
    v.couleur = 1;
    genereQuestion();
    v.posX = num::roundHalfEven(168 - textWidth(v.enonce));
    v.posY = 120;
    imprimeEnCouleur(v.enonce);
    v.posX = 180;
    imprimeEnCouleur(U"=  ?");
    v.posX = 212;
}

void Division::montreChiffre(double x, double y, const Text& chiffre) {
    setForeColorIndex(15);
    imprimeA(*this, x, y, U"?");
    setForeColorIndex(v.touche == chiffre ? 1 : 12);
    imprimeA(*this, x, y, chiffre);
}

void Division::corrige() {
    titre.setCaption(U" correction ");
    const int k = longueurQuotient, m = longueurDividende;
    int e = v.etapeCourante;
    if (e <= 0 || e > k) {
        // The start, also when another screen left the shared step beyond this division.
        cls();
        v.couleur = 1;
        line(140, 120, 140, 260, kNoir);
        line(140, 150, 200, 150, kNoir);
        setForeColorIndex(1);
        currentX = 160;
        currentY = 120;
        printNumber(diviseur);
        for (int i = 1; i <= m; ++i)
            imprimeA(*this, 120 - 24 * m + 24 * (i - 1), 120, dividende[i]);
        imprimeA(*this, 160, 160, U"?");
        attenteReste = 0;
        v.etapeCourante = 1;
        return;
    }
    if (attenteReste == 0) {
        montreChiffre(136 + 24 * e, 160, quotient[e]);
        attenteReste = 1;
        setForeColorIndex(1);
        imprimeA(*this, xReste(e), yReste(e), U"?");
        return;
    }
    montreChiffre(xReste(e), yReste(e), restes[e]);
    if (e < k) {
        const double x = xReste(e) + 24, y = yReste(e);
        v.etapeCourante = ++e;
        setForeColorIndex(1);
        imprimeA(*this, x, y, dividende[m - k + e]);
        attenteReste = 0;
        imprimeA(*this, 136 + 24 * e, 160, U"?");
    } else {
        afficheScore();
        modeCorrection = 0;
        setFontSize(10);
        setForeColorIndex(1);
        imprimeA(*this, 120, 335, U"en cas d'erreur, la correction est affichée en rouge");
    }
}

std::vector<std::string> Division::lignesReponseJuste() const {
    if (modeCorrection == 1) {
        const int e = v.etapeCourante;
        if (e < 1 || e > longueurQuotient || fleche.visible) return {};
        return {"type " + toUtf8(attenteReste == 0 ? quotient[e] : restes[e])};
    }
    return EcranEntrainement::lignesReponseJuste();
}

void Division::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "posMessage", posMessage);
    visiteVariable(visit, "modeCorrection", modeCorrection);
    visiteVariable(visit, "attenteReste", attenteReste);
    visiteVariable(visit, "diviseur", diviseur);
    visiteVariable(visit, "longueurQuotient", longueurQuotient);
    visiteVariable(visit, "longueurDividende", longueurDividende);
    visiteVariable(visit, "quotient", quotient);
    visiteVariable(visit, "dividende", dividende);
    visiteVariable(visit, "restes", restes);
}

} // namespace pradvin
