#include "programs/nelbrath/nelbrath.h"

#include "framework/accueil.h"
#include "framework/fin_niveau.h"
#include "programs/nelbrath/accueil.h"
#include "programs/nelbrath/cas_general.h"
#include "programs/nelbrath/fins.h"
#include "programs/nelbrath/identites.h"
#include "programs/nelbrath/produits.h"

namespace nelbrath {

void Nelbrath::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<nelbrath::Accueil>(a, v); });
    app.registerScreen(U"algebr31",
                       [this](App& a) { return std::make_unique<nelbrath::Produits>(a, v); });
    app.registerScreen(U"algebre2",
                       [this](App& a) { return std::make_unique<nelbrath::Identites>(a, v); });
    app.registerScreen(U"algebre3",
                       [this](App& a) { return std::make_unique<nelbrath::CasGeneral>(a, v); });
    const struct {
        const char32_t* nom;
        const char32_t* texte;
        const DispositionFin& d;
    } fins[] = {{U"FIN1", U"Tu as passé avec succés le premier niveau", nelbrath::kFin1},
                {U"FIN2", U"Tu as passé avec succés le second niveau", nelbrath::kFin2},
                {U"FIN3", U"Tu as passé avec succés tous les niveaux", nelbrath::kFin3}};
    for (const auto& f : fins) {
        const Text nom = f.nom, texte = f.texte;
        const DispositionFin& d = f.d;
        app.registerScreen(nom, [this, nom, texte, &d](App& a) {
            return std::make_unique<EcranFin>(a, nom, EcranFin::Variante::B, texte, d,
                                              v.nbReussites, U"accueil");
        });
    }
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a, true); });
}

} // namespace nelbrath
