#include "programs/kestrum/kestrum.h"

#include "framework/accueil.h"
#include "programs/kestrum/accueil.h"
#include "programs/kestrum/entrainement.h"
#include "programs/kestrum/record.h"
#include "programs/kestrum/suites.h"

namespace kestrum {

void Kestrum::registerScreens(App& app) {
    app.registerScreen(U"Accueil", [](App& a) { return std::make_unique<kestrum::Accueil>(a); });
    app.registerScreen(U"suites", [](App& a) { return std::make_unique<Suites>(a); });
    app.registerScreen(U"entrainement", [](App& a) { return std::make_unique<Entrainement>(a); });
    app.registerScreen(U"record", [](App& a) { return std::make_unique<Record>(a); });
    app.registerScreen(U"Form1", [](App& a) {
        return std::make_unique<Aurevoir>(
            a, true, NomsAurevoir{U"Form1", U"Label1", U"Label2", U"Picture2"});
    });
}

} // namespace kestrum
