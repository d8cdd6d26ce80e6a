#include "programs/zintor/questions.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>

#include "framework/tirages.h"

namespace zintor {

namespace {

Text lettreDeRang(int rang) {
    return Text(1, lettresValeurs[static_cast<size_t>(rang - 1)]);
}

int tireRang(Random& rnd) {
    return entierEntre(rnd, 1, 23);
}

// The value as the title shows it: 3, or "- 3" with a blank after the minus.
Text texteTitre(int v) {
    Text chiffres = num::plainText(std::abs(v));
    return v < 0 ? U"- " + chiffres : chiffres;
}

// The value as the expected lines show it: a negative one is bracketed, (- 3).
Text texteLignes(int v) {
    return v < 0 ? U"(" + texteTitre(v) + U")" : texteTitre(v);
}

Text nombreSigne(long long v) {
    return num::signedText(static_cast<double>(v));
}

// Each row: the whole part of (r x nombre + premier); nombre 0 gives premier without a draw.
struct Tranche {
    int nombre;
    int premier;
};
constexpr Tranche valeursIntro[] = {{4, 3},  {3, 7},  {0, 2},  {0, 0},  {0, 1},
                                    {3, -5}, {2, -7}, {2, -9}, {0, -1}, {0, -2}};

} // namespace

ExerciceCalculMental tireExerciceCalculMental(int nbPoints, Random& rnd) {
    rnd.randomize();
    ExerciceCalculMental e;
    e.rangLettre1 = tireRang(rnd);
    e.rangLettre2 =
        tireTantQue([&] { return tireRang(rnd); }, [&](int rang) { return rang == e.rangLettre1; });
    e.lettre1 = lettreDeRang(e.rangLettre1);
    e.lettre2 = lettreDeRang(e.rangLettre2);

    const int plusPetite = nbPoints <= 3 ? 0 : -9;
    auto tireValeurs = [&] {
        const int v1 = entierEntre(rnd, plusPetite, 9);
        return std::pair{v1, entierEntre(rnd, plusPetite, 9)};
    };
    std::tie(e.valeur1, e.valeur2) =
        tireTantQue(tireValeurs, [](std::pair<int, int> v) { return v.first * v.second == 0; });

    e.titre = U"  Calcule  pour  " + e.lettre1 + U" = " + texteTitre(e.valeur1) + U" et " +
              e.lettre2 + U" = " + texteTitre(e.valeur2);
    e.texteValeur1 = texteLignes(e.valeur1);
    e.texteValeur2 = texteLignes(e.valeur2);

    if (rnd.next() > 0.5 && nbPoints >= 3) {
        e.operateur = U" - ";
        e.signe = -1;
    }
    return e;
}

ExerciceIntro tireExerciceIntro(int nbReussites, Random& rnd) {
    rnd.randomize();
    ExerciceIntro e;
    e.lettreIntro = lettreDeRang(tireRang(rnd));
    const Tranche& t = valeursIntro[std::clamp(nbReussites, 0, 9)];
    e.valeurLettre =
        t.nombre == 0 ? t.premier : entierEntre(rnd, t.premier, t.premier + t.nombre - 1);
    e.titre = U"  Calcule  pour  " + e.lettreIntro + U" = " + texteTitre(e.valeurLettre);
    e.texteValeur = texteLignes(e.valeurLettre);
    return e;
}

SousQuestion construitExpression(const ExerciceCalculMental& e, int n) {
    const Text &A = e.lettre1, &B = e.lettre2, &a = e.texteValeur1, &b = e.texteValeur2;
    const Text& op = e.operateur;
    const long long u = e.valeur1, w = e.valeur2, s = e.signe;
    SousQuestion q;
    q.nbEtapes = 3;
    switch (n) {
    case 1:
        q.expression = U"   " + A + op + B + U"² ";
        q.etapes[1] = a + op + b + U"²";
        q.etapes[2] = a + op + nombreSigne(w * w);
        q.etapes[3] = nombreSigne(u + s * w * w);
        q.aidesCalcul[1] = U"calcule d'abord les puissances";
        break;
    case 2:
        q.expression = U"( " + A + op + B + U")²";
        q.etapes[1] = U"( " + a + op + b + U" )²";
        q.etapes[2] = U"(" + nombreSigne(u + s * w) + U" )²";
        q.etapes[3] = nombreSigne((u + s * w) * (u + s * w));
        q.aidesCalcul[1] = U"je calcule d'abord la parenthèse";
        break;
    default: // 3
        q.expression = U"  " + A + U"²" + op + B + U"² ";
        q.etapes[1] = a + U"²" + op + b + U"²";
        q.etapes[2] = nombreSigne(u * u) + op + nombreSigne(w * w);
        q.etapes[3] = nombreSigne(u * u + s * w * w);
        q.aidesCalcul[1] = U"je calcule d'abord les puissances";
        break;
    }
    q.aidesCalcul[0] = U" je remplace les lettres par leur valeur";
    q.aidesCalcul[2] = U"je termine le calcul";
    q.valeurAttendue = static_cast<long long>(num::numericValue(q.etapes[3]));
    return q;
}

SousQuestion construitExpression(const ExerciceIntro& e, int n) {
    const Text &A = e.lettreIntro, &t = e.texteValeur;
    const long long v = e.valeurLettre;
    SousQuestion q;
    switch (n) {
    case 1:
        q.expression = U" 2 + " + A;
        q.nbEtapes = 2;
        q.etapes[1] = U"2 + " + t;
        q.etapes[2] = nombreSigne(v + 2);
        break;
    case 2:
        q.expression = U"   2 " + A + U" ";
        q.nbEtapes = 3;
        q.etapes[1] = U"2 x " + A;
        q.etapes[2] = U"2 x " + t;
        q.etapes[3] = nombreSigne(2 * v);
        break;
    default: // 3
        q.expression = U"    " + A + U" ² ";
        q.nbEtapes = 3;
        q.etapes[1] = A + U" x " + A;
        q.etapes[2] = t + U" x " + t;
        q.etapes[3] = nombreSigne(v * v);
        break;
    }
    if (q.nbEtapes == 3) q.aidesCalcul[0] = U"il s'agit d'une multiplication";
    q.aidesCalcul[q.nbEtapes - 1] = U"je termine le calcul";
    q.aidesCalcul[q.nbEtapes - 2] = U"je remplace  " + A + U"  par  " + t;
    q.valeurAttendue = static_cast<long long>(num::numericValue(q.etapes[q.nbEtapes]));
    return q;
}

} // namespace zintor
