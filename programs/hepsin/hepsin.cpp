#include "programs/hepsin/hepsin.h"

#include "framework/fin_niveau.h"
#include "programs/hepsin/accueil.h"
#include "programs/hepsin/intro.h"
#include "programs/hepsin/intro1.h"
#include "programs/hepsin/intro2.h"
#include "programs/hepsin/partie1.h"
#include "programs/hepsin/partie2.h"

namespace hepsin {

namespace {
// "Félicitations" at (144, 132) and the arrow at (444, 312), in twips.
constexpr DispositionFin kFin{2880, 2640, 3975, 735, 0, 0, 0, 0, 8880, 6240};

// Any key leads home, the arrow through the startup screen; the score goes back to 0 at each
// showing, as the screen stays loaded.
ReglesFin reglesFin() {
    ReglesFin r;
    r.fleche = {false, U"", U"intro"};
    r.touches = {false, U"", U"accueil"};
    r.clavier = ClavierFin::ToutesTouches;
    r.remise = RemiseFin::Activation;
    return r;
}
} // namespace

void Hepsin::registerScreens(App& app) {
    app.registerScreen(U"intro", [this](App& a) { return std::make_unique<Intro>(a, v); });
    app.registerScreen(U"accueil", [this](App& a) { return std::make_unique<Accueil>(a, v); });
    app.registerScreen(U"INTRO1", [this](App& a) { return std::make_unique<Intro1>(a, v); });
    app.registerScreen(U"PARTIE1", [this](App& a) { return std::make_unique<Partie1>(a, v); });
    app.registerScreen(U"INTRO2", [this](App& a) { return std::make_unique<Intro2>(a, v); });
    app.registerScreen(U"PARTIE2", [this](App& a) { return std::make_unique<Partie2>(a, v); });
    app.registerScreen(U"FIN", [this](App& a) {
        auto fin = std::make_unique<EcranFin>(a, U"FIN", reglesFin(), kFin, v.nbPoints);
        fin->setBackColor({255, 255, 255});
        return fin;
    });
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace hepsin
