#include "programs/fenmarq/fenmarq.h"

#include "framework/accueil.h"
#include "programs/fenmarq/ecrire.h"
#include "programs/fenmarq/intro1.h"

namespace fenmarq {

void Fenmarq::registerScreens(App& app) {
    app.registerScreen(U"INTRO1", [this](App& a) { return std::make_unique<Intro1>(a, v); });
    app.registerScreen(U"Ecrire", [this](App& a) { return std::make_unique<Ecrire>(a, v); });
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace fenmarq
