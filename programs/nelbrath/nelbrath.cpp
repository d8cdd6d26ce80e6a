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
    enregistreFinsAlgebre(app, v.nbReussites, U"accueil", kFin1, kFin2, kFin3);
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace nelbrath
