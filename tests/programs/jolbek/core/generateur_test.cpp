// The conversion questions over many seeded draws of every menu of the three programs: the
// families each menu draws, N, the columns inside the sub-case tables, and texts that are the
// conversion itself, typable in the answer's eight characters.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>

#include "framework/editeur_nombre.h"
#include "programs/jolbek/generateur.h"

namespace {
using namespace jolbek;

constexpr int kTirages = 6000;

struct Menu {
    Variante variante;
    int menu;
    std::set<int> familles;
};

const Menu kMenus[] = {
    {Variante::Jolbek1, 1, {Longueurs}},
    {Variante::Jolbek1, 2, {Capacites}},
    {Variante::Jolbek1, 3, {Masses}},
    {Variante::Jolbek1, 4, {Capacites, Masses, Longueurs}},
    {Variante::Jolbek2, 1, {Capacites, Masses, Longueurs}},
    {Variante::Jolbek2, 2, {Aires}},
    {Variante::Jolbek2, 3, {Longueurs, Aires}},
    {Variante::Jolbek3, 1, {Capacites, Masses, Longueurs}},
    {Variante::Jolbek3, 2, {Aires}},
    {Variante::Jolbek3, 3, {Volumes}},
    {Variante::Jolbek3, 4, {VolumesCapacites}},
    {Variante::Jolbek3, 5, {Capacites, Masses, Longueurs, Aires, Volumes, VolumesCapacites}},
};

std::string nomMenu(const Menu& m) {
    return "jolbek" + std::to_string(static_cast<int>(m.variante) + 1) + " menu " +
           std::to_string(m.menu);
}
void PrintTo(const Menu& m, std::ostream* os) {
    *os << nomMenu(m);
}

// The sub-case tables: (family, given column, target column) -> the columns N's units digit
// may take and the cube flag.
struct Plage {
    int rMin, rMax, cube;
};
using Cle = std::tuple<int, int, int>;
const std::map<Cle, Plage>& casPermis() {
    static const std::map<Cle, Plage> cas = {
        {{Capacites, 1, 2}, {1, 4, 0}},
        {{Capacites, 1, 4}, {1, 4, 0}},
        {{Capacites, 2, 1}, {1, 4, 0}},
        {{Capacites, 2, 4}, {1, 4, 0}},
        {{Capacites, 6, 4}, {3, 5, 0}},
        {{Capacites, 4, 1}, {1, 4, 0}},
        {{Capacites, 4, 2}, {1, 4, 0}},
        {{Capacites, 4, 6}, {3, 5, 0}},
        {{Masses, 1, 2}, {1, 4, 0}},
        {{Masses, 1, 4}, {1, 4, 0}},
        {{Masses, 2, 1}, {1, 4, 0}},
        {{Masses, 2, 4}, {1, 4, 0}},
        {{Masses, 7, 4}, {3, 7, 0}},
        {{Masses, 7, 9}, {6, 9, 0}},
        {{Masses, 7, 10}, {6, 9, 0}},
        {{Masses, 4, 1}, {1, 4, 0}},
        {{Masses, 4, 2}, {1, 4, 0}},
        {{Masses, 4, 7}, {3, 7, 0}},
        {{Masses, 9, 7}, {6, 9, 0}},
        {{Masses, 9, 10}, {6, 9, 0}},
        {{Masses, 10, 7}, {6, 9, 0}},
        {{Masses, 10, 9}, {6, 9, 0}},
        {{Longueurs, 1, 2}, {1, 4, 0}},
        {{Longueurs, 1, 4}, {1, 4, 0}},
        {{Longueurs, 2, 1}, {1, 4, 0}},
        {{Longueurs, 2, 4}, {1, 4, 0}},
        {{Longueurs, 7, 4}, {3, 6, 0}},
        {{Longueurs, 4, 1}, {1, 4, 0}},
        {{Longueurs, 4, 2}, {1, 4, 0}},
        {{Longueurs, 4, 7}, {3, 6, 0}},
        {{Aires, 1, 3}, {1, 6, 0}},
        {{Aires, 1, 5}, {1, 6, 0}},
        {{Aires, 1, 7}, {1, 6, 0}},
        {{Aires, 3, 1}, {1, 5, 0}},
        {{Aires, 3, 5}, {2, 7, 0}},
        {{Aires, 3, 7}, {2, 7, 0}},
        {{Aires, 5, 3}, {3, 7, 0}},
        {{Aires, 5, 7}, {3, 7, 0}},
        {{Aires, 7, 3}, {2, 7, 0}},
        {{Aires, 7, 5}, {2, 7, 0}},
        {{Aires, 7, 11}, {7, 12, 0}},
        {{Aires, 11, 7}, {7, 13, 0}},
        {{Aires, 11, 13}, {7, 13, 0}},
        {{Aires, 13, 7}, {7, 12, 0}},
        {{Aires, 13, 11}, {7, 12, 0}},
        {{Volumes, 1, 4}, {3, 6, 2}},
        {{Volumes, 1, 7}, {3, 6, 2}},
        {{Volumes, 4, 1}, {1, 5, 2}},
        {{Volumes, 4, 10}, {5, 9, 2}},
        {{Volumes, 4, 7}, {3, 7, 2}},
        {{Volumes, 7, 4}, {4, 8, 2}},
        {{Volumes, 7, 1}, {3, 6, 2}},
        {{Volumes, 7, 10}, {7, 11, 2}},
        {{Volumes, 10, 4}, {6, 9, 2}},
        {{Volumes, 10, 7}, {6, 11, 2}},
        {{VolumesCapacites, 1, 4}, {1, 5, 1}},
        {{VolumesCapacites, 1, 5}, {1, 5, 1}},
        {{VolumesCapacites, 4, 4}, {3, 7, 1}},
        {{VolumesCapacites, 4, 5}, {3, 7, 1}},
        {{VolumesCapacites, 4, 6}, {3, 7, 1}},
        {{VolumesCapacites, 4, 7}, {3, 7, 1}},
        {{VolumesCapacites, 7, 5}, {4, 7, 1}},
        {{VolumesCapacites, 7, 7}, {4, 9, 1}},
        {{VolumesCapacites, 7, 9}, {6, 10, 1}},
        {{VolumesCapacites, 10, 7}, {6, 11, 1}},
        {{VolumesCapacites, 10, 9}, {6, 11, 1}},
    };
    return cas;
}
// Given mL, cL, dL, L, daL or hL beside volumes: cube 2, its own ranges.
const std::map<Cle, Plage>& casCapacitesVersVolumes() {
    static const std::map<Cle, Plage> cas = {
        {{VolumesCapacites, 4, 1}, {1, 5, 2}},   {{VolumesCapacites, 4, 4}, {1, 6, 2}},
        {{VolumesCapacites, 4, 7}, {4, 8, 2}},   {{VolumesCapacites, 5, 1}, {2, 5, 2}},
        {{VolumesCapacites, 5, 4}, {2, 6, 2}},   {{VolumesCapacites, 5, 7}, {4, 8, 2}},
        {{VolumesCapacites, 6, 4}, {3, 8, 2}},   {{VolumesCapacites, 6, 7}, {3, 8, 2}},
        {{VolumesCapacites, 7, 4}, {3, 7, 2}},   {{VolumesCapacites, 7, 7}, {4, 9, 2}},
        {{VolumesCapacites, 7, 10}, {6, 10, 2}}, {{VolumesCapacites, 8, 4}, {5, 8, 2}},
        {{VolumesCapacites, 8, 7}, {1, 6, 2}},   {{VolumesCapacites, 8, 10}, {7, 11, 2}},
        {{VolumesCapacites, 9, 7}, {6, 11, 2}},  {{VolumesCapacites, 9, 10}, {6, 11, 2}},
    };
    return cas;
}

// A shown or plain decimal text read back as its significant digits and the power of ten of
// the last one: "0,000 035" gives ("35", -6), "400" gives ("4", 2).
std::pair<std::string, int> lecture(const Text& texte) {
    std::string chiffres;
    int decimales = 0;
    bool apresVirgule = false;
    for (char32_t c : texte) {
        if (c == U' ') continue;
        if (c == U',' || c == U'.') {
            apresVirgule = true;
            continue;
        }
        chiffres += static_cast<char>(c);
        if (apresVirgule) ++decimales;
    }
    int exposant = -decimales;
    while (!chiffres.empty() && chiffres.back() == '0') {
        chiffres.pop_back();
        ++exposant;
    }
    chiffres.erase(0, chiffres.find_first_not_of('0'));
    return {chiffres, exposant};
}

std::string symbole(const Question& q, int colonne, bool volume) {
    static const auto table = tableSymboles(Variante::Jolbek3);
    const int famille = q.famille != VolumesCapacites ? q.famille
                        : volume                      ? Volumes
                                                      : VolumesCapacites;
    return toUtf8(table[static_cast<size_t>(famille * 15 + colonne)]);
}

// The expected answer typed key by key through the answer's editor.
Text tape(const Text& attendue) {
    ReglesNombre regles;
    regles.longueurMax = 8;
    regles.decimale = true;
    Text ligne;
    for (char32_t c : attendue[0] == U'.' ? U"0" + attendue : attendue)
        ligne = editeNombre(ligne, c, regles).ligne;
    return ligne;
}

class ParMenu : public ::testing::TestWithParam<Menu> {};

TEST_P(ParMenu, QuestionsAreConversionsOfTheSubCaseTables) {
    const Menu& m = GetParam();
    Random rnd(static_cast<std::uint64_t>(m.menu) * 7919 + static_cast<int>(m.variante),
               [] { return 43200.0; });
    std::map<int, int> familles;
    for (int i = 0; i < kTirages; ++i) {
        const Question q = genereQuestion(m.variante, m.menu, rnd);
        SCOPED_TRACE(toUtf8(q.enonce) + " = ? " + toUtf8(q.symboleCible) + " -> " +
                     toUtf8(q.reponseAttendue));
        ++familles[q.famille];
        ASSERT_TRUE(m.familles.count(q.famille));
        EXPECT_EQ(q.xTableau, xTableau(q.famille));
        EXPECT_TRUE(q.nombreTire >= 1 && q.nombreTire <= 99 && q.nombreTire % 10 != 0)
            << q.nombreTire;

        const Cle cle{q.famille, q.uniteDonnee, q.uniteCherchee};
        const bool versVolume =
            q.famille == VolumesCapacites && casCapacitesVersVolumes().count(cle) && q.cube == 2;
        const auto& cas = versVolume ? casCapacitesVersVolumes() : casPermis();
        const auto it = cas.find(cle);
        ASSERT_NE(it, cas.end()) << "u " << q.uniteDonnee << " t " << q.uniteCherchee;
        EXPECT_EQ(q.cube, it->second.cube);
        EXPECT_GE(q.rangUnites, it->second.rMin);
        EXPECT_LE(q.rangUnites, it->second.rMax);

        const std::string n = std::to_string(q.nombreTire);
        const auto donnee = lecture(q.enonce.substr(0, q.enonce.rfind(U' ')));
        EXPECT_EQ(donnee.first, n);
        EXPECT_EQ(donnee.second, q.rangUnites - q.uniteDonnee);
        const auto attendue = lecture(q.reponseAttendue);
        EXPECT_EQ(attendue.first, n);
        EXPECT_EQ(attendue.second, q.rangUnites - q.uniteCherchee);
        EXPECT_EQ(q.reponseAttendue.find_first_of(U", "), Text::npos);
        EXPECT_NE(q.reponseAttendue.substr(0, 2), U"0.");

        const bool volumeDonne = q.famille == Volumes || q.cube == 1;
        const bool volumeCherche = q.famille == Volumes || q.cube == 2;
        EXPECT_EQ(toUtf8(q.enonce.substr(q.enonce.rfind(U' ') + 1)),
                  symbole(q, q.uniteDonnee, volumeDonne));
        EXPECT_EQ(toUtf8(q.symboleCible), symbole(q, q.uniteCherchee, volumeCherche) + " ");

        const Text tapee = tape(q.reponseAttendue);
        EXPECT_EQ(num::numericValue(tapee), num::numericValue(q.reponseAttendue));
        EXPECT_EQ(tapee.size(), q.reponseAttendue.size() + (q.reponseAttendue[0] == U'.'));
    }
    EXPECT_EQ(familles.size(), m.familles.size()) << "a family never drawn";
}

INSTANTIATE_TEST_SUITE_P(Menus, ParMenu, ::testing::ValuesIn(kMenus), [](const auto& info) {
    std::string s = nomMenu(info.param);
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
});

// Shares of the families in the menus that draw several: Jolbek2's menu 3 three areas for
// one length, Jolbek3's menu 5 lengths and areas twice as often as each other family.
TEST(FamillesParMenu, SharesOfTheMixedMenus) {
    const struct {
        Variante variante;
        int menu;
        std::map<int, double> parts;
    } cas[] = {
        {Variante::Jolbek2, 3, {{Longueurs, 0.25}, {Aires, 0.75}}},
        {Variante::Jolbek3,
         5,
         {{Capacites, 0.125},
          {Masses, 0.125},
          {Longueurs, 0.25},
          {Aires, 0.25},
          {Volumes, 0.125},
          {VolumesCapacites, 0.125}}},
        {Variante::Jolbek1, 4, {{Capacites, 1 / 3.}, {Masses, 1 / 3.}, {Longueurs, 1 / 3.}}},
    };
    constexpr int kN = 40000;
    for (const auto& c : cas) {
        Random rnd(17, [] { return 1000.0; });
        std::map<int, int> vus;
        for (int i = 0; i < kN; ++i)
            ++vus[familleDuMenu(c.variante, c.menu, rnd)];
        for (const auto& [famille, part] : c.parts)
            EXPECT_NEAR(vus[famille] / double(kN), part, 0.015) << "family " << famille;
        EXPECT_EQ(vus.size(), c.parts.size());
    }
}

TEST(NombreTire, OneToNineTwiceAsOftenAsEachTwoDigitNumber) {
    Random rnd(3, [] { return 500.0; });
    std::map<int, int> vus;
    constexpr int kN = 99000;
    for (int i = 0; i < kN; ++i)
        ++vus[genereQuestion(Variante::Jolbek1, 1, rnd).nombreTire];
    EXPECT_EQ(vus.size(), 9u + 81u);
    EXPECT_NEAR(vus[7] / double(kN), 2 / 99., 0.003);
    EXPECT_NEAR(vus[35] / double(kN), 1 / 99., 0.003);
}

TEST(TexteDecimal, PlainTextOfNTimesAPowerOfTen) {
    const struct {
        int n, exposant;
        const char* texte;
    } cas[] = {
        {4, 2, "400"},   {35, 0, "35"},       {35, -1, "3.5"},
        {35, -2, ".35"}, {35, -6, ".000035"}, {35, -7, ".0000035"},
        {7, -1, ".7"},   {99, 5, "9900000"},  {5, -6, ".000005"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(toUtf8(texteDecimal(c.n, c.exposant)), c.texte) << c.n << "e" << c.exposant;
}

// The worked examples, met among the draws: «0,4 km = ? m» expects 400; 0.000035 km²; 0.0000035
// daL.
TEST(Exemples, WorkedQuestionsAmongTheDraws) {
    const struct {
        Variante variante;
        int menu, famille, n, u, t, r;
        const char* enonce;
        const char* cible;
        const char* attendue;
    } cas[] = {
        {Variante::Jolbek3, 1, Longueurs, 4, 7, 4, 6, "0,4 km", "m ", "400"},
        {Variante::Jolbek3, 2, Aires, 35, 13, 7, 7, "0,000 035 km²", "m² ", "35"},
        {Variante::Jolbek3, 4, VolumesCapacites, 35, 8, 7, 1, "0,000 003 5 daL", "dm ", ".000035"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.enonce);
        Random rnd(11, [] { return 2000.0; });
        bool vu = false;
        for (int i = 0; i < 400000 && !vu; ++i) {
            const Question q = genereQuestion(c.variante, c.menu, rnd);
            if (q.famille != c.famille || q.nombreTire != c.n || q.uniteDonnee != c.u ||
                q.uniteCherchee != c.t || q.rangUnites != c.r)
                continue;
            vu = true;
            EXPECT_EQ(toUtf8(q.enonce), c.enonce);
            EXPECT_EQ(toUtf8(q.symboleCible), c.cible);
            EXPECT_EQ(toUtf8(q.reponseAttendue), c.attendue);
        }
        EXPECT_TRUE(vu) << "never drawn";
    }
}

// Jolbek3's table holds the six families; Jolbek1's and Jolbek2's the first four only.
TEST(Symboles, EachProgramsTable) {
    const struct {
        int index;
        const char* symbole;
        bool volume; // a cell of families 5 and 6, empty without volumes
    } cellules[] = {{15 + 5, "daL", false}, {30 + 8, "", false},    {30 + 9, "q", false},
                    {45 + 7, "km", false},  {60 + 11, "ha", false}, {60 + 13, "km²", false},
                    {60 + 2, "", false},    {75 + 1, "mm", true},   {75 + 10, "m", true},
                    {90 + 4, "mL", true},   {90 + 9, "hL", true},   {90 + 3, "", false}};
    const struct {
        Variante variante;
        bool volumes;
        int pleins;
    } cas[] = {{Variante::Jolbek1, false, 6 + 9 + 7 + 7},
               {Variante::Jolbek2, false, 6 + 9 + 7 + 7},
               {Variante::Jolbek3, true, 6 + 9 + 7 + 7 + 4 + 6}};
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.variante) + 1);
        const auto s = tableSymboles(c.variante);
        for (const auto& cell : cellules)
            EXPECT_EQ(toUtf8(s[static_cast<size_t>(cell.index)]),
                      cell.volume && !c.volumes ? "" : cell.symbole)
                << cell.index;
        int pleins = 0, pleinsVolumes = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            pleins += !s[i].empty();
            pleinsVolumes += i > 75 && !s[i].empty();
        }
        EXPECT_EQ(pleins, c.pleins);
        EXPECT_EQ(pleinsVolumes, c.volumes ? 4 + 6 : 0) << "cells 76 to 104";
    }
}

} // namespace
