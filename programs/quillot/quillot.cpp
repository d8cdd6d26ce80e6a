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
    enregistreFinsAlgebre(app, v.nbReussites, U"accueil", kFin12, kFin12, kFin3);
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace quillot
