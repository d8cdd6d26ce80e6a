#include "programs/quillot/quillot.h"

#include "framework/accueil.h"
#include "framework/fin_niveau.h"
#include "programs/quillot/accueil.h"
#include "programs/quillot/deuxieme_partie.h"
#include "programs/quillot/premiere_partie.h"
#include "programs/quillot/produits.h"

namespace quillot {

void Quillot::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<quillot::Accueil>(a, v); });
    for (const bool second : {false, true}) {
        app.registerScreen(second ? U"algebr21" : U"algebr11", [this, second](App& a) {
            return std::make_unique<quillot::PremierePartie>(a, v, second);
        });
        app.registerScreen(second ? U"algebr22" : U"algebr12", [this, second](App& a) {
            return std::make_unique<quillot::DeuxiemePartie>(a, v, second);
        });
    }
    app.registerScreen(U"algebr31",
                       [this](App& a) { return std::make_unique<quillot::Produits>(a, v); });
    const struct {
        const char32_t* nom;
        const char32_t* texte;
        const DispositionFin& d;
    } fins[] = {{U"FIN1", U"Tu as passé avec succés le premier niveau", kFin12},
                {U"FIN2", U"Tu as passé avec succés le second niveau", kFin12},
                {U"FIN3", U"Tu as passé avec succés tous les niveaux", kFin3}};
    for (const auto& f : fins) {
        const Text nom = f.nom, texte = f.texte;
        const DispositionFin& d = f.d;
        app.registerScreen(nom, [this, nom, texte, &d](App& a) {
            return std::make_unique<EcranFin>(a, nom, EcranFin::Variante::B, texte, d,
                                              v.nbReussites, U"accueil");
        });
    }
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace quillot
