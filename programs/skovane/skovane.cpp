#include "programs/skovane/skovane.h"

#include "framework/fin_niveau.h"
#include "programs/skovane/accueil.h"
#include "programs/skovane/ecran_addition.h"
#include "programs/skovane/sans_parentheses.h"

namespace skovane {

void Skovane::registerScreens(App& app) {
    app.registerScreen(U"Addition",
                       [this](App& a) { return std::make_unique<skovane::Accueil>(a, v); });
    app.registerScreen(U"Addition1", [this](App& a) {
        return std::make_unique<EcranAddition>(a, U"Addition1", v, niveauParentheses());
    });
    app.registerScreen(U"Addition2", [this](App& a) {
        return std::make_unique<SansParentheses>(a, U"Addition2", v, niveauChiffres(),
                                                 kTirageChiffres);
    });
    app.registerScreen(U"Addition3", [this](App& a) {
        return std::make_unique<SansParentheses>(a, U"Addition3", v, niveauNombres(),
                                                 kTirageNombres);
    });
    enregistreFins(app, v.nbReussites, {{U"FIN", finRemiseAZero(U"Addition"), kFinLignes}});
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace skovane
