#include "programs/bostnik/bostnik.h"

#include "programs/bostnik/lignes.h"
#include "programs/bostnik/lignes2.h"
#include "programs/bostnik/lignes3.h"
#include "programs/bostnik/lignes4.h"

namespace bostnik {

void Bostnik::registerScreens(App& app) {
    app.registerScreen(U"lignes", [this](App& a) { return std::make_unique<Lignes>(a, v); });
    app.registerScreen(U"lignes2", [this](App& a) { return std::make_unique<Lignes2>(a, v); });
    app.registerScreen(U"lignes3", [this](App& a) { return std::make_unique<Lignes3>(a, v); });
    app.registerScreen(U"lignes4", [this](App& a) { return std::make_unique<Lignes4>(a, v); });
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace bostnik
