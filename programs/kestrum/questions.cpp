#include "programs/kestrum/questions.h"

#include <algorithm>
#include <iterator>

#include "framework/tirages.h"

namespace kestrum {

namespace {

float chiffre(const Text& texte, int position) {
    return static_cast<float>(texte[static_cast<std::size_t>(position - 1)] - U'0');
}

float facteurPoids(Random& rnd) {
    return chiffre(kPoids, entierEntre(rnd, 1, 45));
}

} // namespace

LigneQuestion ligneQuestion(float choix, float a, float b, const Text& reponse) {
    const Text produit = num::signedText(a * b);
    LigneQuestion q;
    if (choix <= 2) {
        q.calcul = num::signedText(a) + U" x" + num::signedText(b) + U" = ";
        q.bonnereponse = a * b;
        q.ligne = q.calcul + reponse + (reponse.size() < 2 ? U" ?" : U"");
    } else if (choix == 3) {
        q.calcul = num::signedText(a) + U" x ";
        q.bonnereponse = b;
        q.ligne = q.calcul + (reponse.empty() ? Text(U"?") : reponse) + U" =" + produit;
    } else {
        q.calcul = U" x" + num::signedText(b) + U" =" + produit;
        q.bonnereponse = a;
        q.ligne = U" " + (reponse.empty() ? Text(U"?") : reponse) + q.calcul;
    }
    return q;
}

Text ligneFausse(float choix, const LigneQuestion& q, const Text& reponse) {
    return choix <= 2 ? q.calcul + reponse : q.ligne;
}

float chiffresMax(float choix) {
    return choix <= 2 ? 2.0f : 1.0f;
}

Text tirageTables(const std::array<float, 10>& tablesChoisies) {
    Text tirage;
    for (int k = 2; k <= 9; ++k)
        if (tablesChoisies[static_cast<std::size_t>(k)] == 1)
            tirage.append(static_cast<std::size_t>(k), static_cast<char32_t>(U'0' + k));
    return tirage;
}

QuestionTiree questionEntrainement(const Text& tirage, float nbTables, float derniercalcul,
                                   Random& rnd) {
    QuestionTiree q{};
    q.choix = static_cast<float>(entierEntre(rnd, 1, 4));
    if (nbTables == 1) q.choix = static_cast<float>(entierEntre(rnd, 1, 3));
    const int longueur = static_cast<int>(tirage.size());
    const auto facteurs = tireTantQue(
        [&] {
            const float a = chiffre(tirage, entierEntre(rnd, 1, longueur));
            return std::pair{a, facteurPoids(rnd)};
        },
        [&](const auto& f) { return f.first * f.second == derniercalcul; });
    q.a = facteurs.first;
    q.b = facteurs.second;
    return q;
}

QuestionTiree questionRecord(float derniercalcul, Random& rnd) {
    QuestionTiree q{};
    q.choix = static_cast<float>(entierEntre(rnd, 1, 4));
    const auto facteurs = tireTantQue(
        [&] {
            const float a = facteurPoids(rnd);
            return std::pair{a, facteurPoids(rnd)};
        },
        [&](const auto& f) { return f.first * f.second == derniercalcul; });
    q.a = facteurs.first;
    q.b = facteurs.second;
    return q;
}

void etablitBilan(Grille& g, Bilan& bilan) {
    bilan.mintable = 30;
    bilan.mincalcul = 30;
    auto scanne = [&](int x, int y) {
        const float v = g[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (v <= bilan.mincalcul) {
            bilan.mincalcul = static_cast<long long>(v);
            bilan.a = static_cast<float>(x);
            bilan.b = static_cast<float>(y);
        }
        return v;
    };
    for (std::size_t i = 1; i <= 9; ++i) {
        const int n = static_cast<int>(i);
        g[0][i] = 0;
        for (int x = 1; x <= 9; ++x)
            g[0][i] += scanne(x, n);
        g[i][0] = g[0][i];
        for (int y = 1; y <= 9; ++y)
            g[i][0] += scanne(n, y);
        if (g[i][0] < bilan.mintable) {
            bilan.mintable = static_cast<long long>(g[i][0]);
            if (g[i][0] < -1) bilan.c = n;
        }
    }
}

Text texteBilan(const Bilan& bilan, bool derniereJuste) {
    if (bilan.mintable < -1)
        return Text(derniereJuste ? U"  tu dois retravailler la table des "
                                  : U"  tu dois retravailler la table de ") +
               num::signedText(static_cast<double>(bilan.c));
    return U"  Rappelle toi que  :  " + num::signedText(bilan.a) + U" x" +
           num::signedText(bilan.b) + U" =" + num::signedText(bilan.a * bilan.b);
}

Clignote etapeClignotement(float compteur) {
    static constexpr float kCache[] = {5, 20, 35, 50, 65, 80, 95, 105, 120};
    static constexpr float kMontre[] = {10, 25, 40, 55, 70, 85, 100, 115, 130};
    if (std::ranges::find(kCache, compteur) != std::end(kCache)) return Clignote::Cache;
    if (std::ranges::find(kMontre, compteur) != std::end(kMontre)) return Clignote::Montre;
    return compteur == 131 ? Clignote::Suite : Clignote::Rien;
}

} // namespace kestrum
