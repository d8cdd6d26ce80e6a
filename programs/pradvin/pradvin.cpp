#include "programs/pradvin/pradvin.h"

#include "framework/accueil.h"
#include "programs/pradvin/accueil.h"
#include "programs/pradvin/addition.h"
#include "programs/pradvin/division.h"
#include "programs/pradvin/fins.h"
#include "programs/pradvin/multiplication.h"
#include "programs/pradvin/record.h"

namespace pradvin {

void Pradvin::registerScreens(App& app) {
    auto ecran = [&](const Text& nom, auto fabrique) { app.registerScreen(nom, fabrique); };
    ecran(U"accueil", [this](App& a) { return std::make_unique<pradvin::Accueil>(a, v); });
    ecran(U"addition", [this](App& a) { return std::make_unique<pradvin::Addition>(a, v); });
    ecran(U"multiplication",
          [this](App& a) { return std::make_unique<pradvin::Multiplication>(a, v); });
    ecran(U"division", [this](App& a) { return std::make_unique<pradvin::Division>(a, v); });
    ecran(U"record", [this](App& a) { return std::make_unique<pradvin::Record>(a, v); });
    ecran(U"FIN", [this](App& a) { return std::make_unique<pradvin::Fin>(a, v); });
    ecran(U"FIN2", [this](App& a) { return std::make_unique<pradvin::Fin2>(a, v); });
    ecran(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace pradvin
