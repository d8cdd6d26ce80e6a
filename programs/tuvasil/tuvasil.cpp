#include "programs/tuvasil/tuvasil.h"

#include "framework/accueil.h"
#include "framework/fin_niveau.h"
#include "programs/tuvasil/accueil.h"
#include "programs/tuvasil/tuvasil1.h"
#include "programs/tuvasil/tuvasil2.h"
#include "programs/tuvasil/tuvasil31.h"
#include "programs/tuvasil/tuvasil4.h"

namespace tuvasil {

void Tuvasil::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<tuvasil::Accueil>(a, v); });
    app.registerScreen(U"Tuvasil1",
                       [this](App& a) { return std::make_unique<tuvasil::Tuvasil1>(a, v); });
    app.registerScreen(U"Tuvasil2",
                       [this](App& a) { return std::make_unique<tuvasil::Tuvasil2>(a, v); });
    app.registerScreen(U"Tuvasil31",
                       [this](App& a) { return std::make_unique<tuvasil::Tuvasil31>(a, v); });
    app.registerScreen(U"Tuvasil4",
                       [this](App& a) { return std::make_unique<tuvasil::Tuvasil4>(a, v); });
    // Without a Load: the score is set back to 0 by its keys alone.
    enregistreFins(app, v.nbReussites,
                   {{U"FIN", finRemiseAZero(U"accueil", false), kFinReduction}});
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace tuvasil
