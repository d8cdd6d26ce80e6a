#include "programs/orlume/orlume.h"

#include "framework/accueil.h"
#include "framework/fin_niveau.h"
#include "programs/orlume/accueil.h"
#include "programs/orlume/formule1.h"
#include "programs/orlume/formule2.h"

namespace orlume {

void Orlume::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<AccueilOrlume>(a, v); });
    app.registerScreen(U"formule1", [this](App& a) { return std::make_unique<Formule1>(a, v); });
    app.registerScreen(U"formule2", [this](App& a) { return std::make_unique<Formule2>(a, v); });
    enregistreFins(app, v.nbReussites, {{U"FIN", finRemiseAZero(U"accueil"), kFinLignes}});
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace orlume
