#include "programs/wistan/wistan.h"

#include "framework/accueil.h"
#include "framework/fin_niveau.h"
#include "programs/wistan/accueil.h"
#include "programs/wistan/ecran_wistan.h"
#include "programs/wistan/presentation.h"

namespace wistan {

namespace {

// "Félicitations" at (348, 90), the arrow at (438, 318); no second label.
constexpr DispositionFin kFinWistan{6960, 1800, 3975, 855, 0, 0, 0, 0, 8760, 6360};

// The score 0 at Load and at every key; the arrow, Right arrow, Enter and Esc say goodbye.
ReglesFin finWistan() {
    ReglesFin r = finRemiseAZero(U"Aurevoir");
    r.texte.clear();
    return r;
}

} // namespace

void ProgrammeWistan::registerScreens(App& app) {
    app.registerScreen(U"Accueil", [](App& a) { return std::make_unique<wistan::Accueil>(a); });
    app.registerScreen(U"présentation",
                       [this](App& a) { return std::make_unique<Presentation>(a, v); });
    app.registerScreen(U"Wistan", [this](App& a) { return std::make_unique<Wistan>(a, v); });
    enregistreFins(app, v.nbPoints, {{U"FIN", finWistan(), kFinWistan}});
    app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
}

} // namespace wistan
