#include "programs/mobrek/generateurs.h"

#include "framework/tirages.h"

namespace mobrek {

Bande bandeMots(int points) {
    if (points <= 10) return {1, 22};
    if (points <= 30) return {23, 68};
    if (points <= 60) return {70, 120};
    return {122, 143};
}

int tireMot(int points, std::array<int, 5>& derniers, Random& rnd) {
    derniers[4] = derniers[3];
    derniers[3] = derniers[2];
    derniers[2] = derniers[1];
    const Bande b = bandeMots(points);
    const int mot = tireTantQue(
        [&] { return entierEntre(rnd, b.premier, b.dernier); },
        [&](int n) { return n == derniers[2] || n == derniers[3] || n == derniers[4]; });
    derniers[1] = mot;
    return mot;
}

Plateau placeLettres(const Text& mot, Random& rnd) {
    Plateau p;
    auto tireCase = [&] { return entierEntre(rnd, 0, kNombreCases - 1); };
    p.caseGlouton = tireCase();
    p.cases[p.caseGlouton] = U" ";
    for (size_t i = 0; i < mot.size(); ++i) {
        const int k = tireTantQue(tireCase, [&](int c) { return !p.cases[c].empty(); });
        p.cases[k] = Text(1, mot[i]);
        p.caseLettre[i] = k;
    }
    return p;
}

IssuePas saisiePas(Text& pas, char32_t touche) {
    IssuePas issue;
    if (touche == U'\b' && !pas.empty()) {
        pas.pop_back();
        issue.retour = true;
    }
    if (pas.size() < 3) {
        if (touche == U'-' || touche == U'+') {
            if (pas.empty()) {
                pas = Text(1, touche);
                issue.signe = touche;
            }
        } else if (touche == U'0') {
            if (num::numericValue(pas) != 0) pas += touche;
        } else if (touche >= U'1' && touche <= U'9') {
            if (pas.empty())
                issue.message = U"n'oublie pas le signe";
            else
                pas += touche;
        } else if ((touche >= U'a' && touche <= U'z') || (touche >= U'A' && touche <= U'Z')) {
            issue.message = U" le déplacement est un nombre relatif";
        }
    }
    if (pas.size() > 1 && (touche == U'=' || touche == U'\r'))
        issue.verify = true;
    else
        issue.redraw = true;
    return issue;
}

Pas jugePas(int caseGlouton, int deplacement, const Text& contenu, const Text& lettreSuivante,
            bool oeilUtilise) {
    const int arrivee = caseGlouton + deplacement;
    if (arrivee < 0 || arrivee >= kNombreCases)
        return {GenrePas::Sortie, -5, U"tu es sorti du cadre"};
    if (contenu == lettreSuivante)
        return {GenrePas::BonneLettre, oeilUtilise ? 1 : 2, U"Bravo, continue"};
    if (!contenu.empty())
        return {GenrePas::MauvaiseLettre, oeilUtilise ? -2 : 0, U"ce n'est pas la bonne lettre"};
    return {GenrePas::CaseVide, -2, U"il n'y a pas de lettre"};
}

} // namespace mobrek
