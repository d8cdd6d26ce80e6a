#include "programs/fenmarq/lettres.h"

#include "framework/nombres.h"
#include "framework/tirages.h"

namespace fenmarq {

const ListesMots kListesMots{
    {U"", U"un", U"deux", U"trois", U"quatre", U"cinq", U"six", U"sept", U"huit", U"neuf"},
    {U"dix", U"onze", U"douze", U"treize", U"quatorze", U"quinze", U"seize", U"dix-sept",
     U"dix-huit", U"dix-neuf"},
    {U"", U"", U"vingt", U"trente", U"quarante", U"cinquante", U"soixante", U"soixante",
     U"quatre-vingt", U"quatre-vingt"}};

Text centainesEnLettres(int n, const ListesMots& mots) {
    const int c = n / 100, d = n % 100 / 10, u = n % 10;
    Text t;
    if (c > 1) {
        t = mots.unites[c] + U"  cent";
        if (d + u == 0) t += U"s";
    }
    if (c == 1) t = U"cent";
    if (!t.empty() && d + u > 0) t += U"  ";
    if (d > 1) {
        t += mots.dizaines[d];
        if (u > 0 || d == 7 || d == 9) t += U"  ";
    }
    if (u == 1 && d >= 2 && d <= 7) t += U"et  ";
    if (d == 1 || d == 7 || d == 9)
        t += mots.dix[u];
    else if (u > 0)
        t += mots.unites[u];
    return t;
}

std::array<int, 13> tireChiffres(int taille, Random& rnd) {
    return tireTantQue(
        [&] {
            rnd.randomize();
            std::array<int, 13> chiffre{};
            for (int i = 1; i <= 12; ++i) {
                const bool nonNul = tirageProbabilite(rnd, 0.3);
                if (i <= taille && nonNul) chiffre[i] = entierEntre(rnd, 1, 9);
            }
            return chiffre;
        },
        [&](const std::array<int, 13>& chiffre) {
            return chiffre[taille] + chiffre[taille - 1] == 0;
        });
}

NombreTire decritNombre(const std::array<int, 13>& chiffre, const ListesMots& mots) {
    NombreTire n;
    n.chiffre = chiffre;
    Text chiffres;
    for (int i = 12; i >= 1; --i) {
        if (chiffre[i] != 0 && n.tailleNombreTire == 0) n.tailleNombreTire = i;
        if (n.tailleNombreTire > 0) chiffres += static_cast<char32_t>(U'0' + chiffre[i]);
    }
    for (int g = 1; g <= 4; ++g)
        n.groupe[g] = 100 * chiffre[3 * g] + 10 * chiffre[3 * g - 1] + chiffre[3 * g - 2];

    // From the milliards down; "mille" alone for one thousand, "mille" never takes an "s".
    struct Nom {
        const char32_t* nom;
        bool pluriel;
    };
    const Nom noms[5] = {
        {}, {U"", false}, {U"  mille", false}, {U"  million", true}, {U"  milliard", true}};
    for (int g = 4; g >= 1; --g) {
        const int groupe = n.groupe[g];
        if (groupe == 0) continue;
        n.texteCentaines = centainesEnLettres(groupe, mots);
        if (g == 4)
            n.motsGroupe[g] = n.texteCentaines;
        else if (g != 2 || groupe != 1)
            n.motsGroupe[g] = U"  " + n.texteCentaines;
        n.nomGroupe[g] = noms[g].nom;
        if (noms[g].pluriel && groupe > 1) n.nomGroupe[g] += U"s";
    }

    n.reponseAttendue = chiffresEspaces(chiffres);
    n.modele = chiffresEspaces(Text(chiffres.size(), U'_')) + U" ";
    return n;
}

NombreTire genereNombre(int taille, Random& rnd, const ListesMots& mots) {
    return decritNombre(tireChiffres(taille, rnd), mots);
}

Text enLettres(const NombreTire& n) {
    Text t;
    for (int g = 4; g >= 1; --g)
        t += n.motsGroupe[g] + n.nomGroupe[g];
    return t;
}

int largeurTexte(const NombreTire& n, const std::function<double(const Text&)>& largeur) {
    long long l = 0;
    for (int g = 4; g >= 1; --g)
        l = num::roundHalfEven(l + largeur(n.motsGroupe[g]) + largeur(n.nomGroupe[g]));
    return static_cast<int>(l);
}

Saisie saisitReponse(const Text& reponse, char32_t touche, std::size_t longueurAttendue) {
    Saisie s;
    s.reponse = reponse;
    s.redraw = true;
    // The last six characters: three digits with no gap among them want a gap first.
    const Text f = reponse.size() > 6 ? reponse.substr(reponse.size() - 6) : reponse;
    const bool sansEspace = !reponse.empty() && f.find(U"  ") == Text::npos;
    if (touche >= U'0' && touche <= U'9') {
        if (reponse.size() >= longueurAttendue + 4) return s;
        if (sansEspace && f.size() == 6) {
            s.message = kEspaces;
            if (reponse.size() < 7) s.reponse.clear();
        } else if (reponse.empty() && touche == U'0') {
            s.message = kZero;
        } else {
            s.reponse += U' ';
            s.reponse += touche;
        }
    } else if (touche == U' ') {
        if (!reponse.ends_with(U"  ") && sansEspace) s.reponse += U"  ";
    } else if (touche == U'\b') {
        s.reponse.resize(reponse.size() < 2 ? 0 : reponse.size() - 2);
    } else {
        s.message = reponse.empty() ? kChiffres : kEntree;
    }
    return s;
}

Faux messageFaux(const Text& reponse, const Text& reponseAttendue, int essai,
                 int tailleNombreTire) {
    const Text compte =
        U"Faux, tu dois écrire un nombre à " + num::signedText(tailleNombreTire) + U" chiffres";
    if (reponse.size() < 7) return {compte, compte};
    if (reponse[reponse.size() - 7] != U' ') return {kRegroupe, compte};
    if (reponse.size() != reponseAttendue.size()) return {compte, compte};
    const Text trompes = Text(U"tu te trompes") + (essai > 1 ? U" encore" : U"") + U", recommence ";
    return {trompes, trompes};
}

Text texteScorePourcent(int points, int pointsPossibles) {
    const double pourcent = static_cast<double>(points) / pointsPossibles * 100 + 0.5;
    return U"Score = " + num::signedText(static_cast<double>(num::wholePart(pourcent))) + U" %";
}

} // namespace fenmarq
