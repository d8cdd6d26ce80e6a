#include "programs/pradvin/record.h"

#include "framework/visite_variables.h"
#include "programs/pradvin/textes.h"

namespace pradvin {

namespace {
DispositionPradvin dispositionRecord() {
    DispositionPradvin d;
    d.messages = messagesPradvin(240, 260);
    d.blancsLigne = false;
    d.baisseFois = 12;
    d.regle = U" Tu dois réussir 20 opérations le plus rapidement possible ";
    d.regleX = 110;
    return d;
}
} // namespace

Record::Record(App& app, Variables& v)
    : EcranPradvin(app, U"record", v, v.nbReussites, dispositionRecord(), false),
      Minuterie1(add<Timer>(U"Minuterie1")) {
    style = WindowStyle::ToolWindowTitled;
    caption = U"";
    fleche.setTwips(9000, 6600, 480, 480);
    Minuterie.interval = 32000;
    Minuterie1.interval = 1000;
    Minuterie.onTimer = [this] { Minuterie_Timer(); };
    Minuterie1.onTimer = [this] { Minuterie1_Timer(); };
    const Sortie resultats{false, U"", U"FIN2"};
    sorties_ = {resultats, resultats, resultats, 20};
}

void Record::fixeEtape(int n) {
    etape = n;
    v.etapeCourante = etape;
}

void Record::signaleErreur() {
    fixeEtape(etape + 1);
    effaceReponse();
    afficheLigne(v.reponse);
    marqueFaux(120);
    v.couleur = 12;
    if (etape == 1) fleche.setVisible(true);
}

void Record::felicite() {
    afficheBravoEtRegle();
    afficheScore();
}

void Record::Form_Activate() {
    nouvelleQuestion();
}

void Record::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (etape != 0) {
        if (c == 27)
            sortieEchap();
        else
            nouvelleQuestion();
        return;
    }
    // Open, the question's line stays empty until the run's own time-out fills it.
    if (!fleche.visible) v.consigne.clear();
    if (c == 27) {
        sortieEchap();
    } else if (c == 13) {
        if (v.reponse.empty() && !fleche.visible)
            reecritReponse();
        else
            saisitReponse();
    } else if (!fleche.visible) {
        saisitReponse();
    }
}

void Record::Form_Load() {
    setBackColorIndex(15);
    fixeEtape(0);
    for (int i = 1; i <= 4; ++i) {
        v.effectuees[i] = 0;
        v.reussies[i] = 0;
    }
    v.nbReussites = 0;
    v.chrono = 0;
}

void Record::Minuterie_Timer() {
    posMessage = 140;
    v.consigne = U" tu dois répondre en moins de 30 secondes ";
    verifieReponse();
}

void Record::imprimeChrono() {
    imprimeA(*this, 200, 30, chiffresChrono(v.chrono));
}

void Record::Minuterie1_Timer() {
    setFont(U"Arial", 24);
    setForeColorIndex(11);
    imprimeChrono();
    // A 16-bit count: past 32 767 seconds the time stays there.
    ++v.chrono;
    setForeColorIndex(12);
    imprimeChrono();
}

void Record::nouvelleQuestion() {
    if (v.nbReussites == 20) {
        sortieFinNiveau();
        return;
    }
    const Rgb blanc = paletteColor(15);
    boxFilled(1, 300, scaleWidth(), 380, blanc);
    fleche.setVisible(false);
    arret.setVisible(false);
    v.reponse.clear();
    v.consigne.clear();
    posMessage = 140;
    setFont(U"Times New Roman", 28);
    if (etape == 0) {
        Minuterie1.setEnabled(true);
        Minuterie.setEnabled(true);
        boxFilled(1, 60, scaleWidth(), 380, blanc);
        setFillColorIndex(11);
        setFillStyle(FillStyle::Solid);
        setDrawWidth(3);
        box(195, 25, 279, 60, paletteColor(3));
        for (double x : {216, 237, 258})
            line(x, 25, x, 60, paletteColor(3));
        v.couleur = 1;
        genereQuestion();
        v.posX = num::roundHalfEven(250 - textWidth(v.enonce));
        v.posY = 120;
        afficheLigne(v.enonce);
        v.posX = 260;
        afficheLigne(U"=  ?");
        v.posX = 292;
    } else if (etape == 1) {
        boxFilled(v.posX, 120, scaleWidth(), 170, blanc);
        afficheLigne(num::plainText(reponseAttendue));
        afficheScore();
    }
}

void Record::genereQuestion() {
    std::array<int, 5> reussies{};
    for (int i = 1; i <= 4; ++i)
        reussies[i] = v.reussies[i];
    const QuestionRecord q = genereQuestionRecord(reussies, app().random());
    operation = q.operation;
    ++v.effectuees[q.operation];
    reponseAttendue = q.reponseAttendue;
    v.enonce = q.enonce;
}

void Record::verifieReponse() {
    v.couleur = 1;
    Minuterie.setEnabled(false);
    Minuterie1.setEnabled(false);
    if (num::numericValue(v.reponse) == reponseAttendue) {
        ++v.reussies[operation];
        ++v.nbReussites;
        effaceReponse();
        afficheLigne(v.reponse);
        felicite();
    } else {
        signaleErreur();
    }
}

std::vector<std::string> Record::lignesReponseJuste() const {
    if (fleche.visible || etape != 0) return {};
    return tapeReponse(reponseAttendue);
}

void Record::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranPradvin::verifieInvariants(fautes);
    int total = 0;
    for (int i = 1; i <= 4; ++i) {
        if (v.reussies[i] > 5 || v.reussies[i] > v.effectuees[i])
            fautes.push_back("opération " + std::to_string(i) + ": " +
                             std::to_string(v.reussies[i]) + " réussies sur " +
                             std::to_string(v.effectuees[i]));
        total += v.reussies[i];
    }
    if (total != v.nbReussites) fautes.push_back("nbReussites n'est pas la somme des réussies");
}

void Record::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "reponseAttendue", reponseAttendue);
    visiteVariable(visit, "posMessage", posMessage);
    visiteVariable(visit, "operation", operation);
    visiteVariable(visit, "etape", etape);
}

} // namespace pradvin
