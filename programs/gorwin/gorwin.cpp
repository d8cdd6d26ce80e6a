#include "programs/gorwin/gorwin.h"

#include "framework/accueil.h"
#include "programs/gorwin/accueil.h"
#include "programs/gorwin/jeu.h"

namespace gorwin {

void Gorwin::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<gorwin::Accueil>(a, v); });
    app.registerScreen(U"Gorwin", [this](App& a) { return std::make_unique<gorwin::Jeu>(a, v); });
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace gorwin
