#include "framework/ecran_standard.h"

EcranStandard::EcranStandard(App& app, Text name, VariablesHead& vars)
    : EcranBase(app, std::move(name), vueImpression(vars)), titre(*titreEcran), v(vars) {}

void EcranStandard::closeBox() {
    etatDeSortie();
    sortieFermeture();
}
