#include "programs/mobrek/mobrek.h"

#include "framework/accueil.h"
#include "programs/mobrek/gobelu.h"
#include "programs/mobrek/intro.h"

namespace mobrek {

void Mobrek::registerScreens(App& app) {
    app.registerScreen(U"intro_Gobelu", [](App& a) { return std::make_unique<Intro>(a); });
    app.registerScreen(U"Gobelu1", [this](App& a) { return std::make_unique<Gobelu>(a, v); });
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace mobrek
