#include "programs/dwovan/dwovan.h"

#include "framework/accueil.h"
#include "programs/dwovan/lignes1.h"

namespace dwovan {

void Dwovan::registerScreens(App& app) {
    app.registerScreen(U"lignes1", [this](App& a) { return std::make_unique<Lignes1>(a, v); });
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace dwovan
