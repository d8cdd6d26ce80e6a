#include "programs/jolbek/jolbek.h"

#include "programs/jolbek/accueil.h"
#include "programs/jolbek/exercice.h"

namespace jolbek {

void Programme::registerScreens(App& app) {
    const Variante variante = variante_;
    app.registerScreen(
        U"accueil", [this, variante](App& a) { return std::make_unique<Accueil>(a, v, variante); });
    app.registerScreen(U"Jolbek6", [this, variante](App& a) {
        return std::make_unique<Exercice>(a, v, reglesConversion(variante));
    });
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace jolbek
