#include "programs/pradvin/fins.h"

#include "framework/dessins.h"
#include "programs/pradvin/textes.h"

namespace pradvin {

namespace {
inline constexpr DispositionFin kFin{5880, 1680, 3975, 1935, 6120, 2520, 3495, 975, 7680, 5880};
inline constexpr DispositionFin kFin2{0, 0, 0, 0, 0, 0, 0, 0, 8640, 6360};

ReglesFin reglesFin2() {
    ReglesFin r = finRemiseAZero(U"accueil", false);
    r.texte.clear();
    r.felicitations = false;
    r.style = WindowStyle::ToolWindowTitled;
    r.remise = RemiseFin::Activation;
    return r;
}

struct Ligne {
    const char32_t* libelle;
    double y;
};
constexpr Ligne kLignes[] = {
    {U"additions", 160}, {U"soustractions", 190}, {U"multiplications", 220}, {U"divisions", 250}};
} // namespace

Fin::Fin(App& app, Variables& v)
    : EcranFin(app, U"FIN", finRemiseAZero(U"accueil"), kFin, v.nbPoints) {}

void Fin::Form_Load() {
    EcranFin::Form_Load();
    app().unload(U"addition");
}

Fin2::Fin2(App& app, Variables& v) : EcranFin(app, U"FIN2", reglesFin2(), kFin2, v.nbPoints), v(v) {
    controlBox = false;
}

void Fin2::ligneTableau(double y, int effectuees, int reussies) {
    for (const auto& [x, t] : {std::pair{185.0, num::signedText(effectuees)},
                               std::pair{295.0, num::signedText(reussies)},
                               std::pair{405.0, tauxReussite(effectuees, reussies)}})
        imprimeA(*this, x - textWidth(t) / 2, y, t);
}

void Fin2::Form_Activate() {
    EcranFin::Form_Activate();
    setBackColorIndex(15);
    cls();
    app().unload(U"record");
    if (v.nbReussites == 20) {
        setFont(U"Arial", 24);
        setForeColorIndex(12);
        setFillColorIndex(11);
        setFillStyle(FillStyle::Solid);
        setDrawWidth(3);
        box(195, 25, 279, 60, paletteColor(3));
        for (double x : {216, 237, 258})
            line(x, 25, x, 60, paletteColor(3));
        imprimeA(*this, 200, 30, chiffresChrono(v.chrono));
    }
    setForeColorIndex(1);
    setFont(U"Times", 14);
    setFillStyle(FillStyle::Transparent);
    setDrawWidth(1);
    imprimeA(*this, 40, 130, U"Opérations ");
    imprimeA(*this, 160, 130, U"effectuées ");
    imprimeA(*this, 260, 130, U"    réussies ");
    imprimeA(*this, 360, 130, U"  % de réussite");
    setForeColorIndex(3);
    for (const Ligne& l : kLignes)
        imprimeA(*this, 36, l.y, l.libelle);
    setFont(U"Arial", 10);
    int e = 0, r = 0;
    for (int op = 1; op <= 4; ++op) {
        ligneTableau(kLignes[op - 1].y, v.effectuees[op], v.reussies[op]);
        e += v.effectuees[op];
        r += v.reussies[op];
    }
    setForeColorIndex(4);
    setFont(U"Arial", 12);
    imprimeA(*this, 40, 280, U"  Total");
    ligneTableau(280, e, r);
    const Rgb gris = paletteColor(8);
    box(20, 120, 460, 300, gris);
    for (double y : {150, 270})
        line(20, y, 460, y, gris);
    for (double x : {130, 240, 350, 460})
        line(x, 120, x, 300, gris);
}

} // namespace pradvin
