#include "programs/jolbek/generateur.h"

#include <string>
#include <vector>

#include "framework/nombres.h"
#include "framework/tirages.h"

namespace jolbek {

namespace {

struct Plage {
    int min, max;
};

// A target column and the ranges of r drawn after it, in order: the last one counts.
struct Cible {
    int colonne;
    std::vector<Plage> rangs;
};

struct SousCas {
    int cube;
    int donnee;
    std::vector<Cible> cibles;
};

struct TableFamille {
    bool rangAvant; // r from 1 to 4 drawn before the case
    std::vector<SousCas> cas;
};

const TableFamille& tableFamille(int famille) {
    static const TableFamille capacites{true,
                                        {{0, 1, {{2, {}}, {4, {}}}},
                                         {0, 2, {{1, {}}, {4, {}}}},
                                         {0, 6, {{4, {{3, 5}}}}},
                                         {0, 4, {{1, {}}, {2, {}}, {6, {{3, 5}}}}}}};
    static const TableFamille masses{
        true,
        {{0, 1, {{2, {}}, {4, {}}}},
         {0, 2, {{1, {}}, {4, {}}}},
         {0, 7, {{4, {{6, 9}, {3, 7}}}, {9, {{6, 9}}}, {10, {{6, 9}}}}},
         {0, 4, {{1, {}}, {2, {}}, {7, {{3, 7}}}}},
         {0, 9, {{7, {{6, 9}}}, {10, {{6, 9}}}}},
         {0, 10, {{7, {{6, 9}}}, {9, {{6, 9}}}}}}};
    static const TableFamille longueurs{true,
                                        {{0, 1, {{2, {}}, {4, {}}}},
                                         {0, 2, {{1, {}}, {4, {}}}},
                                         {0, 7, {{4, {{3, 6}}}}},
                                         {0, 4, {{1, {}}, {2, {}}, {7, {{3, 6}}}}}}};
    static const TableFamille aires{
        false,
        {{0, 1, {{3, {{1, 6}}}, {5, {{1, 6}}}, {7, {{1, 6}}}}},
         {0, 3, {{1, {{2, 7}, {1, 5}}}, {5, {{2, 7}}}, {7, {{2, 7}}}}},
         {0, 5, {{3, {{3, 7}}}, {7, {{3, 7}}}}},
         {0, 7, {{3, {{2, 7}}}, {5, {{2, 7}}}, {11, {{2, 7}, {7, 12}}}}},
         {0, 11, {{7, {{7, 13}}}, {13, {{7, 13}}}}},
         {0, 13, {{7, {{7, 12}}}, {11, {{7, 12}}}}}}};
    static const TableFamille volumes{
        false,
        {{2, 1, {{4, {{3, 6}}}, {7, {{3, 6}}}}},
         {2, 4, {{1, {{1, 5}}}, {10, {{1, 5}, {5, 9}}}, {7, {{1, 5}, {3, 7}}}}},
         {2, 7, {{4, {{4, 8}}}, {1, {{4, 8}, {3, 6}}}, {10, {{4, 8}, {7, 11}}}}},
         {2, 10, {{4, {{6, 9}}}, {7, {{6, 9}, {6, 11}}}}}}};
    static const TableFamille volumesCapacites{
        false,
        {{1, 1, {{4, {{1, 5}}}, {5, {{1, 5}}}}},
         {1, 4, {{4, {{3, 7}}}, {5, {{3, 7}}}, {6, {{3, 7}}}, {7, {{3, 7}}}}},
         {1, 7, {{5, {{4, 9}, {4, 7}}}, {7, {{4, 9}}}, {9, {{4, 9}, {6, 10}}}}},
         {2, 4, {{1, {{1, 5}}}, {4, {{1, 5}, {1, 6}}}, {7, {{1, 5}, {4, 8}}}}},
         {2, 5, {{1, {{2, 5}}}, {4, {{2, 5}, {2, 6}}}, {7, {{2, 5}, {4, 8}}}}},
         {2, 6, {{4, {{3, 8}}}, {7, {{3, 8}}}}},
         {2, 7, {{4, {{3, 7}}}, {7, {{3, 7}, {4, 9}}}, {10, {{3, 7}, {6, 10}}}}},
         {2, 8, {{4, {{5, 8}}}, {7, {{5, 8}, {1, 6}}}, {10, {{5, 8}, {7, 11}}}}},
         {2, 9, {{7, {{6, 11}}}, {10, {{6, 11}}}}},
         {1, 10, {{7, {{6, 11}}}, {9, {{6, 11}}}}}}};
    switch (famille) {
    case Capacites:
        return capacites;
    case Masses:
        return masses;
    case Longueurs:
        return longueurs;
    case Aires:
        return aires;
    case Volumes:
        return volumes;
    default:
        return volumesCapacites;
    }
}

// The symbol table cell of a unit: volumes are read from family 5, the capacities beside
// them from family 6.
int indexSymbole(int famille, bool volume, int colonne) {
    if (famille == VolumesCapacites) return (volume ? Volumes : VolumesCapacites) * 15 + colonne;
    return famille * 15 + colonne;
}

} // namespace

std::array<Text, kTailleSymboles> tableSymboles(Variante variante) {
    std::array<Text, kTailleSymboles> s;
    const int derniere = variante == Variante::Jolbek3 ? VolumesCapacites : Aires;
    const struct {
        int famille;
        int colonne;
        const char32_t* symbole;
    } cellules[] = {
        {Capacites, 1, U"mL"},        {Capacites, 2, U"cL"},
        {Capacites, 3, U"dL"},        {Capacites, 4, U"L"},
        {Capacites, 5, U"daL"},       {Capacites, 6, U"hL"},
        {Masses, 1, U"mg"},           {Masses, 2, U"cg"},
        {Masses, 3, U"dg"},           {Masses, 4, U"g"},
        {Masses, 5, U"dag"},          {Masses, 6, U"hg"},
        {Masses, 7, U"kg"},           {Masses, 9, U"q"},
        {Masses, 10, U"t"},           {Longueurs, 1, U"mm"},
        {Longueurs, 2, U"cm"},        {Longueurs, 3, U"dm"},
        {Longueurs, 4, U"m"},         {Longueurs, 5, U"dam"},
        {Longueurs, 6, U"hm"},        {Longueurs, 7, U"km"},
        {Aires, 1, U"mm²"},           {Aires, 3, U"cm²"},
        {Aires, 5, U"dm²"},           {Aires, 7, U"m²"},
        {Aires, 9, U"dam²"},          {Aires, 11, U"ha"},
        {Aires, 13, U"km²"},          {Volumes, 1, U"mm"},
        {Volumes, 4, U"cm"},          {Volumes, 7, U"dm"},
        {Volumes, 10, U"m"},          {VolumesCapacites, 4, U"mL"},
        {VolumesCapacites, 5, U"cL"}, {VolumesCapacites, 6, U"dL"},
        {VolumesCapacites, 7, U"L"},  {VolumesCapacites, 8, U"daL"},
        {VolumesCapacites, 9, U"hL"},
    };
    for (const auto& c : cellules)
        if (c.famille <= derniere) s[c.famille * 15 + c.colonne] = c.symbole;
    return s;
}

int xTableau(int famille) {
    switch (famille) {
    case Capacites:
    case Longueurs:
        return 345;
    case Masses:
        return 405;
    case Aires:
        return 464;
    default:
        return 434;
    }
}

int familleDuMenu(Variante variante, int menu, Random& rnd) {
    switch (variante) {
    case Variante::Jolbek1: {
        static constexpr int parMenu[] = {Longueurs, Capacites, Masses};
        if (menu >= 1 && menu <= 3) return parMenu[menu - 1];
        return entierEntre(rnd, 1, 3);
    }
    case Variante::Jolbek2:
        if (menu == 2) return Aires;
        if (menu == 3) {
            const int f = entierEntre(rnd, 3, 6);
            return f >= 5 ? Aires : f;
        }
        return entierEntre(rnd, 1, 3);
    case Variante::Jolbek3:
        break;
    }
    switch (menu) {
    case 2:
        return Aires;
    case 3:
        return Volumes;
    case 4:
        return VolumesCapacites;
    case 5: {
        const int f = entierEntre(rnd, 1, 8);
        return f == 7 ? Longueurs : f == 8 ? Aires : f;
    }
    default:
        return entierEntre(rnd, 1, 3);
    }
}

Text texteDecimal(int n, int exposant) {
    std::string chiffres = std::to_string(n);
    if (exposant >= 0) return fromUtf8(chiffres + std::string(static_cast<size_t>(exposant), '0'));
    const int point = static_cast<int>(chiffres.size()) + exposant;
    if (point > 0)
        chiffres.insert(static_cast<size_t>(point), ".");
    else
        chiffres = "." + std::string(static_cast<size_t>(-point), '0') + chiffres;
    return fromUtf8(chiffres);
}

Question genereQuestion(Variante variante, int menu, Random& rnd) {
    Question q;
    rnd.randomize();
    q.famille = familleDuMenu(variante, menu, rnd);
    q.xTableau = xTableau(q.famille);
    q.nombreTire = entierEntre(rnd, 1, 99);
    if (q.nombreTire % 10 == 0) q.nombreTire /= 10;

    const TableFamille& table = tableFamille(q.famille);
    if (table.rangAvant) q.rangUnites = entierEntre(rnd, 1, 4);
    const SousCas& cas =
        table.cas[static_cast<size_t>(entierEntre(rnd, 1, static_cast<int>(table.cas.size())) - 1)];
    const Cible& cible = cas.cibles.size() == 1
                             ? cas.cibles[0]
                             : cas.cibles[static_cast<size_t>(
                                   entierEntre(rnd, 1, static_cast<int>(cas.cibles.size())) - 1)];
    for (const Plage& p : cible.rangs)
        q.rangUnites = entierEntre(rnd, p.min, p.max);
    q.cube = cas.cube;
    q.uniteDonnee = cas.donnee;
    q.uniteCherchee = cible.colonne;

    static const std::array<Text, kTailleSymboles> tables[] = {tableSymboles(Variante::Jolbek1),
                                                               tableSymboles(Variante::Jolbek2),
                                                               tableSymboles(Variante::Jolbek3)};
    const auto& symboles = tables[static_cast<size_t>(variante)];
    const Text& donnee = symboles[static_cast<size_t>(
        indexSymbole(q.famille, q.famille == Volumes || q.cube == 1, q.uniteDonnee))];
    const Text& cherchee = symboles[static_cast<size_t>(
        indexSymbole(q.famille, q.famille == Volumes || q.cube == 2, q.uniteCherchee))];
    q.enonce = nombreDecimalGroupe(texteDecimal(q.nombreTire, q.rangUnites - q.uniteDonnee)) +
               U" " + donnee;
    q.symboleCible = cherchee + U" ";
    q.reponseAttendue = texteDecimal(q.nombreTire, q.rangUnites - q.uniteCherchee);
    return q;
}

} // namespace jolbek
