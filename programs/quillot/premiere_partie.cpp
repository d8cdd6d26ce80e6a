#include "programs/quillot/premiere_partie.h"

#include "programs/quillot/generateurs.h"

namespace quillot {

namespace {

ReglesUnEssai reglesPartie(bool monome) {
    ReglesUnEssai r = reglesUnEssai(U"accueil", monome ? U"FIN2" : U"FIN1");
    r.editeur.longueurMax = monome ? 20 : 18;
    r.editeur.carre = monome;
    if (monome) r.dechargeAuChargement = U"accueil";
    // algebr11 leaves unloaded, so that its next showing starts the score at 0
    const Text soiMeme = monome ? U"" : U"algebr11";
    r.arret = {false, soiMeme, U"accueil"};
    r.echap = {true, soiMeme, U"accueil"};
    r.disposition.aide = {40, 183, 440, 243, 200, 190, 70, 220};
    // The expansion alone; the typed line stays for the keys that follow.
    r.correction = {{{0, 180, 450, 210}, {0, 321, 0, 360}}, {{1, {5, 3, 6}}}, {}, false};
    return r;
}

} // namespace

PremierePartie::PremierePartie(App& app, AlgebraVariables& v, bool monome)
    : EcranUnEssai(app, monome ? U"algebr21" : U"algebr11", v, reglesPartie(monome)),
      monome_(monome), relais_(monome ? U"algebr22" : U"algebr12") {
    if (monome)
        touchecarree = &ajouteToucheCarree(*this, 9840, 3240, 5655);
    else
        titre.setTwips(2040, 240, 4815, 615);
}

void PremierePartie::ecransVises(std::vector<Text>& noms) const {
    EcranUnEssai::ecransVises(noms);
    noms.push_back(relais_);
}

void PremierePartie::genereQuestion(int& score) {
    const QuestionAlgebre q = monome_ ? genereDeveloppementMonome(score, app().random())
                                      : genereDeveloppementNombre(score, app().random());
    chargeQuestion(av, q);
}

void PremierePartie::nouvelleQuestion() {
    // At 10 or more (a score carried back from the second part), the level ends as the
    // second part ends it, instead of climbing for ever.
    if (v.nbReussites >= regles_.scoreFin) {
        sortieFinNiveau();
        return;
    }
    if (v.nbReussites == 5) {
        app().show(relais_);
        return;
    }
    EcranUnEssai::nouvelleQuestion();
    if (touchecarree) touchecarree->setVisible(false);
}

void PremierePartie::effaceReponse() {
    boxFilled(v.debutReponse, 100, scaleWidth(), 180, paletteColor(15));
}

void PremierePartie::verifieReponse() {
    v.nbOuvrantes = 0;
    v.nbFermantes = 0;
    if (monome_) v.longueurNombre = 0;
    effaceReponse();
    afficheReponse();
    controle();
    if (!dernierControle.juste()) {
        signaleErreur();
        if (v.nbReussites > 0) v.nbReussites = v.nbReussites - 1;
        return;
    }
    // The line stays as typed: the pupil goes on editing it.
    if (v.nbTermes != 2) {
        afficheMessage(U" c'est exact, mais il y a plus simple ");
    } else if (monome_ && v.unInutile == 1) {
        print(U" ?");
        afficheMessage(U" c'est exact, mais il y a des 1 inutiles");
    } else if (v.zeroInutile == 1) {
        if (monome_) print(U" ?");
        afficheMessage(U" c'est exact, mais il y a des zéros inutiles");
    } else {
        felicite();
    }
}

Text PremierePartie::choisitAide() const {
    if (signeFaux(3, 3)) return U"       attention au signe  ";
    if (monome_ && v.reponse.find(U'²') == Text::npos)
        return U"            tu as oublié le carré :  " + av.morceaux[7];
    return U"tu dois multiplier les 2 termes de la parenthèse par" + av.morceaux[1];
}

void PremierePartie::signaleErreur() {
    EcranUnEssai::signaleErreur();
    if (touchecarree && !signeFaux(3, 3) && v.reponse.find(U'²') == Text::npos)
        touchecarree->setVisible(true);
}

} // namespace quillot
