#include "programs/wistan/ecran_wistan.h"

#include <cmath>

#include "drawing/pictures.h"
#include "framework/editeur_nombre.h"
#include "framework/reponse_juste.h"
#include "framework/tirages.h"
#include "framework/visite_variables.h"
#include "programs/wistan/cible.h"
#include "programs/wistan/notation.h"

namespace wistan {

namespace {

const Rgb kBleuCanard{0, 128, 128};
const Picture kEnviron = "wistan-environ";

constexpr PlacesValeurs kPlacesWistan{{{740, 244},
                                       {786, 244},
                                       {700, 244},
                                       {744, 202},
                                       {744, 290.25},
                                       {668, 243.75},
                                       {818, 244},
                                       {744, 320.25},
                                       {744, 171.75},
                                       {852, 244},
                                       {642, 244},
                                       {748, 350.25},
                                       {748, 140.25},
                                       {880, 244},
                                       {745, 108},
                                       {745, 382},
                                       {608, 244}}};

// Up to 8 digits, a lone "0" and no leading zero, Backspace empties, Enter or "=" judges.
constexpr ReglesNombre kReglesReponse{
    .longueurMax = 8, .zero = ZeroEnTete::Seul, .effaceTout = true, .touchesVerification = U"\r="};

// The score box centred on x 300 from y 465 to 495; the help in a green Arial Narrow bubble
// 30 points wider than its text on each side, centred on x 300.
DispositionMessages dispositionWistan() {
    DispositionMessages d;
    d.centreX = 300;
    d.scoreHaut = 465;
    d.scoreBas = 495;
    d.texteScoreY = 470;
    d.centreBulleX = 300;
    d.policeBulle = U"Arial Narrow";
    d.tailleBulle = 18;
    d.couleurBulle = 2;
    d.margeBulle = 30;
    return d;
}

// The approximately-equal sign between the question and the answer: two waves.
void enregistreEnviron() {
    if (imageConnue(kEnviron)) return;
    enregistreImage(kEnviron, 44, 35, [](Form& f) {
        f.setDrawWidth(3);
        for (double base : {12.0, 23.0})
            for (int x = 6; x < 38; x += 2) {
                auto y = [&](int px) { return base - 3.5 * std::sin((px - 6) * 3.14159 / 16); };
                f.line(x, y(x), x + 2, y(x + 2), Rgb{0, 0, 64});
            }
    });
}

Label& ajouteLabel(Form& f, const char32_t* nom, FontSpec police, Rgb texte, double x, double y) {
    Label& l = f.add<Label>(nom);
    l.font = police;
    l.foreColor = texte;
    l.move(x, y);
    return l;
}

} // namespace

Wistan::Wistan(App& app, VariablesWistan& v)
    : EcranBase(app, U"Wistan",
                {&impression_.couleur, &impression_.posX, &impression_.posY,
                 &impression_.messageAffiche, &v.nbPoints, &v.texteMessage},
                false),
      titre(ajouteTitre(*this, 30)),
      Label2(ajouteLabel(*this, U"Label2", {U"Arial", 9.75, true, false, false}, kBlanc, 284, 122)),
      chronometre(ajouteLabel(*this, U"chronometre", {U"Times New Roman", 24, true, false, false},
                              kBlanc, 283, 135)),
      Calcul(ajouteLabel(*this, U"Calcul", {U"Verdana", 32.25, false, false, false}, {0, 0, 64}, 0,
                         234)),
      environ(add<PictureBox>(U"environ")),
      Titre_aide(ajouteLabel(*this, U"Titre_aide", {U"Arial", 18, false, false, false}, {0, 64, 0},
                             282, 312)),
      commentaire(ajouteLabel(*this, U"commentaire",
                              {U"Times New Roman", 15.75, true, false, false}, {128, 0, 0}, 252,
                              432)),
      reponse_exacte(add<Label>(U"réponse_exacte")), Timer1(add<Timer>(U"Timer1")),
      Timer2(add<Timer>(U"Timer2")), v(v) {
    prepareDessin(*this);
    disposition = dispositionWistan();
    touchesFleches = false;

    Label2.backColor = kBleuCanard;
    Label2.width = 33.75;
    Label2.height = 12;
    Label2.alignment = Alignment::Center;
    Label2.setCaption(U"chrono");
    chronometre.backColor = kBleuCanard;
    chronometre.width = 30;
    chronometre.height = 30;
    chronometre.alignment = Alignment::Center;
    chronometre.setCaption(U"0");
    Calcul.autoSize = true;

    enregistreEnviron();
    environ.move(330, 240);
    environ.width = 33;
    environ.height = 26.25;
    environ.border = false;
    environ.picture = kEnviron;

    Titre_aide.width = 35.25;
    Titre_aide.height = 20.25;
    Titre_aide.setCaption(U"Aide");
    Titre_aide.visible = false;
    commentaire.autoSize = true;
    commentaire.visible = false;
    reponse_exacte.move(600, 420);
    reponse_exacte.width = 300;
    reponse_exacte.height = 12.75;

    ajouteValeursCible(*this, kPlacesWistan);

    arret.move(36, 468);
    arret.width = arret.height = 24;
    fleche.move(540, 468);
    fleche.width = fleche.height = 24;

    // Both run from the load on, never restarted.
    Timer1.interval = 1000;
    Timer1.enabled = true;
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.interval = 10;
    Timer2.enabled = true;
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

const SortiesEcran& Wistan::sorties() const {
    static const SortiesEcran s{.arret = {false, U"", U"Aurevoir"},
                                .echap = {false, U"", U"Aurevoir"},
                                .finNiveau = {false, U"", U"FIN"},
                                .scoreFin = 109};
    return s;
}

void Wistan::Form_Load() {
    app().unload(U"présentation");
    v.nbPoints = 0;
    app().random().randomize();
    jeu.compteurClignotement = 1000;
}

void Wistan::Form_Activate() {
    commenceExercice();
}

void Wistan::commenceExercice() {
    cls();
    dessineCible(*this);
    genereQuestion();
}

void Wistan::genereQuestion() {
    if (v.nbPoints > 99) {
        sortieFinNiveau();
        return;
    }
    // The clock face under chrono and its seconds.
    setFillColorIndex(3);
    setFillStyle(FillStyle::Solid);
    setDrawWidth(3);
    circle(300, 150, 40, paletteColor(8));

    commentaire.setVisible(false);
    Titre_aide.setVisible(false);
    jeu.secondesEcoulees = 0;
    chronometre.setCaption(U"0");
    v.chronoActif = 1;
    reponse_exacte.setCaption(U"");

    static_cast<Question&>(jeu) = genereOperation(v.nbPoints, v.operationsChoisies, app().random());

    setFont(U"Times New Roman", 48);
    boxFilled(1, 300, 550, 500, paletteColor(15));
    v.reponse.clear();
    Calcul.left = 320 - textWidth(jeu.enonce) + jeu.decalageCalcul;
    Calcul.setCaption(jeu.enonce + U"        ?");
    arret.setVisible(false);
    fleche.setVisible(false);
}

void Wistan::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (fleche.visible)
        genereQuestion();
    else if (c == 27)
        sortieEchap();
    else
        saisitReponse();
}

void Wistan::fleche_Click() {
    fleche.setVisible(false);
    genereQuestion();
}

void Wistan::saisitReponse() {
    boxFilled(1, 300, 550, 450, paletteColor(15));
    const EditionNombre e = editeNombre(v.reponse, v.touche[0], kReglesReponse);
    v.reponse = e.ligne;
    appliqueIssue(e);
}

void Wistan::reecritReponse() {
    jeu.reponseAffichee = texteDeuxPas(v.reponse);
    Calcul.setCaption(jeu.enonce + U"       " + jeu.reponseAffichee + U" ?");
}

void Wistan::Timer1_Timer() {
    if (v.chronoActif == 1) ++jeu.secondesEcoulees;
    chronometre.setCaption(num::signedText(jeu.secondesEcoulees));
    if (jeu.secondesEcoulees == 30 && v.chronoActif == 1) {
        if (v.reponse.empty()) jeu.reponseAffichee = Text(1, U'0');
        noteEstimation();
    }
}

void Wistan::noteEstimation() {
    v.chronoActif = 0;
    boxFilled(1, 300, 550, 400, paletteColor(15));
    setDrawWidth(1);

    jeu.ecartRelatif =
        ecartRelatif(static_cast<float>(num::numericValue(v.reponse)), jeu.resultatExact);
    const Bande& b = bandeDe(jeu.ecartRelatif);
    jeu.angleTir = entierEntre(app().random(), b.angleMin, b.angleMax);
    const float distance = b.pente * jeu.ecartRelatif + b.base;
    // The whole number is taken as radians over 6.28: the direction is simply random.
    jeu.xImpact = static_cast<float>(distance * std::cos(jeu.angleTir / 6.28) + 750);
    jeu.yImpact = static_cast<float>(distance * std::sin(jeu.angleTir / 6.28) + 250);
    v.nbPoints += b.points;
    jeu.couleurCible = b.couleurCible;
    jeu.couleurImpact = b.couleurImpact;
    commentaire.setCaption(b.commentaire);
    if (b.aide) afficheAide();

    Calcul.setCaption(jeu.enonce + U"       " + jeu.reponseAffichee);
    jeu.compteurClignotement = 0;
    jeu.reponseAffichee = texteSigneGroupe(jeu.resultatExact);
    reponse_exacte.setCaption(U"la réponse exacte est " + jeu.reponseAffichee);
    afficheCommentaire();
    v.reponse.clear();
}

void Wistan::Timer2_Timer() {
    jeu.compteurClignotement += 1;
    const float n = jeu.compteurClignotement;
    if (n < 10 || n > 170 || std::fmod(n, 10.0f) != 0) return;
    const int couleur = std::fmod(n, 20.0f) == 10 ? jeu.couleurImpact : jeu.couleurCible;
    setFillColorIndex(couleur);
    circle(jeu.xImpact, jeu.yImpact, 5, paletteColor(couleur));
}

void Wistan::afficheCommentaire() {
    boxFilled(1, 400, 550, 500, paletteColor(15));
    commentaire.setVisible(true);
    fleche.setVisible(true);
    arret.setVisible(true);
    afficheScore();
}

void Wistan::afficheScore() {
    if (v.nbPoints < 0) v.nbPoints = 0;
    EcranBase::afficheScore();
}

void Wistan::afficheAide() {
    const Aide a = calculeAide(jeu.typeOperation, jeu.operande1, jeu.operande2);
    jeu.arrondi1 = a.arrondi1;
    jeu.arrondi2 = a.arrondi2;
    jeu.resultatArrondi = a.resultatArrondi;
    jeu.texteArrondi1 = a.texteArrondi1;
    jeu.texteArrondi2 = a.texteArrondi2;
    jeu.texteResultatArrondi = a.texteResultatArrondi;
    Titre_aide.setVisible(true);
    jeu.yBulle = 340;
    afficheBulle(a.texte);
}

void Wistan::afficheBulle(const Text& t) {
    disposition.texteBulleY = jeu.yBulle;
    disposition.bulleY = jeu.yBulle + 10;
    dessineBulle(*this, disposition, t);
}

void Wistan::visitVariables(const VarVisitor& visit) {
    visiteVariables(jeu, visit);
}

void Wistan::verifieInvariants(std::vector<std::string>& fautes) const {
    EcranBase::verifieInvariants(fautes);
    if ((v.chronoActif == 1) == arret.visible)
        fautes.push_back("chronoActif " + std::to_string(v.chronoActif) +
                         (arret.visible ? " avec" : " sans") + " les flèches");
    if (v.reponse.size() > 8) fautes.push_back("réponse de plus de 8 chiffres");
    if (jeu.secondesEcoulees < 0 || jeu.secondesEcoulees > 30)
        fautes.push_back("secondesEcoulees hors de 0..30");
}

std::vector<std::string> Wistan::lignesReponseJuste() const {
    if (v.chronoActif != 1 || fleche.visible) return {};
    return lignesTapeReponse(v.reponse.empty() ? 0 : 1, num::plainText(jeu.resultatExact));
}

} // namespace wistan
