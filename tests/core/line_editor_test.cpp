#include "framework/line_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kAide0 = "cherche la valeur de A";

const std::string kMult = "Il n'y a pas de multiplication";
const std::string kParInutiles = " il n'y a pas besoin de parenthèses ";
const std::string kSigneX = "utilise le signe x";
const std::string kParNecessaires = " utilise des parenthèses";
const std::string kFerme = " ferme toutes tes parenthèses";

// 37 and 38 characters, ending in a two-digit number.
const std::string kLigne37 = [] {
    std::string s;
    for (int i = 0; i < 12; ++i)
        s += "12+";
    return s + "1";
}();
const std::string kLigne38 = kLigne37 + "2";

// The counters must always describe the line they belong to.
void verifieCompteurs(const VariablesHead& v) {
    const Text& l = v.reponse;
    EXPECT_EQ(v.nbOuvrantes, std::count(l.begin(), l.end(), U'('));
    EXPECT_EQ(v.nbFermantes, std::count(l.begin(), l.end(), U')'));
    int chiffres = 0;
    for (auto it = l.rbegin(); it != l.rend() && *it >= U'0' && *it <= U'9'; ++it)
        ++chiffres;
    EXPECT_EQ(v.longueurNombre, std::min(chiffres, 3));
}

// Types keys at step 1, each of which must be taken. "\b" is Backspace; "²", which this editor
// never writes, is appended the way the screens that allow it do.
void tape(VariablesHead& v, const std::string& touches) {
    const int etape = v.etapeCourante;
    v.etapeCourante = 1;
    for (char32_t c : fromUtf8(touches)) {
        Text attendu = v.reponse;
        if (c == U'²') {
            v.reponse.push_back(c);
            v.longueurNombre = 0;
            continue;
        }
        if (c == U'\b')
            attendu.pop_back();
        else
            attendu.push_back(c == U'*' ? U'x' : c);
        v.touche = Text(1, c);
        editeLigne(v, fromUtf8(kAide0));
        ASSERT_EQ(toUtf8(v.reponse), toUtf8(attendu)) << "key " << toUtf8(Text(1, c));
        verifieCompteurs(v);
    }
    v.etapeCourante = etape;
}

struct Cas {
    const char* nom;
    int etape;
    std::string avant; // keys typed beforehand
    std::string touche;
    std::string apres; // the line after the key
    std::string message = "";
    bool verifie = false;
    int afficheAvant = 0; // messageAffiche before the key
    int afficheApres = 0;
};

// clang-format off
const std::vector<Cas> kCas = {
    // Empty line: digits, "-", "(" and the letter only.
    {"VideChiffre", 1, "", "5", "5"},
    {"VideMoins", 1, "", "-", "-"},
    {"VideOuvrante", 1, "", "(", "("},
    {"VideOuvranteEtape2", 2, "", "(", "", kParInutiles},
    {"VideBackspace", 1, "", "\b", ""},
    {"VidePlus", 1, "", "+", ""},
    {"VideFermante", 1, "", ")", ""},
    {"VideFois", 1, "", "x", ""},
    {"VideFoisEtape4SansMessage", 4, "", "x", ""},
    {"VideEgal", 1, "", "=", ""},

    // "x" and "*".
    {"FoisApresChiffre", 1, "3", "x", "3x"},
    {"EtoileEcritX", 3, "3", "*", "3x"},
    {"FoisApresCarre", 3, "3²", "x", "3²x"},
    {"FoisApresFermante", 1, "(3)", "x", "(3)x"},
    {"FoisApresPlus", 3, "3+", "x", "3+"},
    {"FoisApresOuvrante", 1, "(", "x", "("},
    {"FoisEtape4", 4, "3", "x", "3", kMult},
    {"EtoileEtape4", 4, "3", "*", "3", kMult},
    {"GrandXIgnore", 1, "3", "X", "3"},

    // Backspace recounts the number at the end of the line and the brackets.
    {"BackspaceRendUnChiffre", 1, "12+345\b", "6", "12+346"},
    {"BackspaceSurFoisTroisChiffres", 1, "123x\b", "4", "123"},
    {"BackspaceSurFermanteRecompte", 1, "(12)\b", "3", "(123"},
    {"BackspaceRouvreParenthese", 1, "(2+3)\b", "\r", "(2+3", kFerme},
    {"BackspaceRetireOuvrante", 1, "2x(\b\b", "\r", "2", "", true},
    {"BackspaceDernierCaractere", 1, "7", "\b", ""},

    // "(".
    {"OuvranteApresChiffre", 1, "3", "(", "3", kSigneX},
    {"OuvranteApresFermante", 1, "(3)", "(", "(3)", kSigneX},
    {"OuvranteApresCarre", 1, "3²", "(", "3²", kSigneX},
    {"OuvranteApresFois", 1, "3x", "(", "3x("},
    {"OuvranteApresPlus", 1, "3+", "(", "3+("},
    {"OuvranteApresMoins", 1, "3-", "(", "3-("},
    {"OuvranteApresOuvrante", 1, "(", "(", "(("},
    {"OuvranteEtape0", 0, "3x", "(", "3x("},
    {"OuvranteApresChiffreEtape0", 0, "3", "(", "3", kSigneX},
    {"OuvranteEtape2", 2, "3x", "(", "3x", kParInutiles},
    {"OuvranteEtape3", 3, "3+", "(", "3+", kParInutiles},

    // ")".
    {"FermanteApresChiffre", 1, "(2+3", ")", "(2+3)"},
    {"FermanteApresCarre", 1, "(3²", ")", "(3²)"},
    {"FermanteApresFermante", 1, "((2+3)", ")", "((2+3))"},
    {"FermanteSansOuvrante", 1, "(2+3)", ")", "(2+3)"},
    {"FermanteApresPlus", 1, "(2+", ")", "(2+"},
    {"FermanteApresOuvrante", 1, "(", ")", "("},

    // "+".
    {"PlusApresChiffre", 1, "3", "+", "3+"},
    {"PlusApresCarre", 2, "3²", "+", "3²+"},
    {"PlusApresFermante", 1, "(3)", "+", "(3)+"},
    {"PlusApresFois", 1, "3x", "+", "3x"},
    {"PlusApresMoins", 1, "-", "+", "-"},
    {"PlusApresOuvrante", 1, "(", "+", "("},

    // "-".
    {"MoinsApresChiffre", 1, "3", "-", "3-"},
    {"MoinsApresCarre", 2, "3²", "-", "3²-"},
    {"MoinsApresOuvrante", 1, "(", "-", "(-"},
    {"MoinsApresFermante", 1, "(3)", "-", "(3)-"},
    {"MoinsApresFoisEtape1", 1, "3x", "-", "3x", kParNecessaires},
    {"MoinsApresFoisEtape0", 0, "3x", "-", "3x", kParNecessaires},
    {"MoinsApresFoisEtape2", 2, "3x", "-", "3x"},
    {"MoinsApresPlus", 1, "3+", "-", "3+"},
    {"MoinsApresMoins", 1, "-", "-", "-"},

    // Digits: three at most, none after ")" or "²".
    {"ChiffreApresFois", 1, "3x", "4", "3x4"},
    {"ChiffreApresMoins", 1, "-", "4", "-4"},
    {"ChiffreApresOuvrante", 1, "(", "4", "(4"},
    {"TroisiemeChiffre", 1, "12", "3", "123"},
    {"QuatriemeChiffre", 1, "123", "4", "123"},
    {"QuatriemeChiffreApresPlus", 1, "12+345", "6", "12+345"},
    {"ChiffreApresFermante", 1, "(3)", "4", "(3)"},
    {"ChiffreApresCarre", 2, "3²", "4", "3²"},

    // Enter and "=".
    {"EntreeNombre", 4, "12", "\r", "12", "", true},
    {"EgalNombre", 4, "12", "=", "12", "", true},
    {"EgalApresCarre", 2, "3²", "=", "3²", "", true},
    {"EntreeApresFermante", 1, "(2+3)", "\r", "(2+3)", "", true},
    {"EntreeParentheseOuverte", 1, "(2+3", "\r", "(2+3", kFerme},
    {"EgalParentheseOuverte", 1, "(2+3", "=", "(2+3", kFerme},
    {"EntreeApresPlus", 1, "3+", "\r", "3+"},
    {"EntreeApresMoins", 1, "3-", "\r", "3-"},
    {"EntreeApresFois", 1, "3x", "\r", "3x"},
    {"EntreeApresOuvrante", 1, "(", "=", "("},
    {"EntreeFermeMessage", 3, "12", "\r", "12", "", false, 1, 0},
    {"EgalFermeMessage", 3, "12", "=", "12", "", false, 1, 0},
    {"EntreeParentheseOuverteMessage", 1, "(2+3", "\r", "(2+3", kFerme, false, 1, 1},

    // The letter of the question is never written.
    {"LettreEtape0", 0, "3x", "A", "3x", kAide0},
    {"LettreVideEtape0", 0, "", "A", "", kAide0},
    {"LettreEtape1", 1, "3x", "A", "3x"},
    {"LettreMinuscule", 0, "3x", "a", "3x"},

    // Other keys.
    {"AutreTouche", 1, "3", "/", "3"},
    {"CarreJamaisEcrit", 2, "3", "²", "3"},
    {"Espace", 1, "3", " ", "3"},

    // 38 characters at most.
    {"TrenteHuitiemeCaractere", 1, kLigne37, "2", kLigne38},
    {"PleineChiffre", 1, kLigne38, "3", kLigne38},
    {"PleinePlus", 1, kLigne38, "+", kLigne38},
    {"PleineFoisEtape4", 4, kLigne38, "x", kLigne38},
    {"PleineLettreEtape0", 0, kLigne38, "A", kLigne38},
    {"PleineBackspace", 1, kLigne38, "\b", kLigne37},
    {"PleineEntree", 1, kLigne38, "\r", kLigne38, "", true},
    {"PleineEgal", 1, kLigne38, "=", kLigne38, "", true},
};
// clang-format on

class EditeLigne : public testing::TestWithParam<Cas> {};

TEST_P(EditeLigne, Touche) {
    const Cas& c = GetParam();
    VariablesHead v;
    v.lettre = U"A";
    tape(v, c.avant);
    ASSERT_FALSE(HasFatalFailure());
    v.etapeCourante = c.etape;
    v.messageAffiche = c.afficheAvant;
    v.touche = fromUtf8(c.touche);

    const EditorOutcome r = editeLigne(v, fromUtf8(kAide0));

    EXPECT_EQ(toUtf8(v.reponse), c.apres);
    EXPECT_EQ(toUtf8(r.message), c.message);
    EXPECT_EQ(r.verify, c.verifie);
    EXPECT_EQ(r.redraw, c.touche != "\r" && c.touche != "=");
    EXPECT_EQ(v.messageAffiche, c.afficheApres);
    EXPECT_EQ(v.etapeCourante, c.etape);
    verifieCompteurs(v);
}

INSTANTIATE_TEST_SUITE_P(Cas, EditeLigne, testing::ValuesIn(kCas),
                         [](const testing::TestParamInfo<Cas>& i) { return i.param.nom; });

} // namespace
