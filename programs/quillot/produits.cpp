#include "programs/quillot/produits.h"

#include "framework/produit_binomes.h"

namespace quillot {

Produits::Produits(App& app, AlgebraVariables& v)
    : EcranUnEssai(app, U"algebr31", v, reglesUnEssai(U"accueil", U"FIN3")) {}

void Produits::genereQuestion(int& score) {
    const QuestionAlgebre q = genereProduitBinomes(score, app().random());
    chargeQuestion(av, q);
    signeConstante = q.signeConstante;
}

} // namespace quillot
