#include "programs/zintor/zintor.h"

#include "framework/fin_niveau.h"
#include "programs/zintor/accueil.h"
#include "programs/zintor/calcul_mental.h"
#include "programs/zintor/intro.h"
#include "programs/zintor/lignes.h"

namespace zintor {

void Zintor::registerScreens(App& app) {
    app.registerScreen(U"accueil",
                       [this](App& a) { return std::make_unique<zintor::Accueil>(a, v); });
    app.registerScreen(U"intro", [this](App& a) { return std::make_unique<zintor::Intro>(a, v); });
    app.registerScreen(U"Pradvin",
                       [this](App& a) { return std::make_unique<zintor::CalculMental>(a, v); });
    app.registerScreen(U"lignes",
                       [this](App& a) { return std::make_unique<zintor::Lignes>(a, v); });
    enregistreFins(app, v.nbReussites, {{U"FIN", finRemiseAZero(U"accueil"), kFinLignes}});
    app.registerScreen(U"Aurevoir", [](App& a) { return Aurevoir::fenetreOutil(a); });
}

} // namespace zintor
