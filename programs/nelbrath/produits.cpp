#include "programs/nelbrath/produits.h"

#include "framework/produit_binomes.h"

namespace nelbrath {

void reglesNelbrath(ReglesAlgebre& r, const Text& ecran) {
    r.disposition.centreBulleX = 240;
    r.dechargeAuChargement = U"accueil";
    r.arret = {false, ecran, U"accueil"};
    r.echap = {true, ecran, U"accueil"};
}

namespace {
ReglesUnEssai reglesProduits() {
    ReglesUnEssai r = reglesUnEssai(U"accueil", U"FIN1");
    reglesNelbrath(r, U"algebr31");
    return r;
}
} // namespace

Produits::Produits(App& app, AlgebraVariables& v)
    : RetourAccueil(app, U"algebr31", v, reglesProduits()) {
    style = WindowStyle::FullScreen;
}

void Produits::felicite() {
    v.nbSansFaute = v.nbSansFaute + 4;
    EcranUnEssai::felicite();
}

void Produits::genereQuestion(int& score) {
    const QuestionAlgebre q = genereProduitBinomes(score, app().random());
    chargeQuestion(av, q);
    signeConstante = q.signeConstante;
}

} // namespace nelbrath
