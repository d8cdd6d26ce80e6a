// The algebra editor as each screen sets it: (line before, key) -> (line after, message,
// check), the line kept with a blank after every typed character.
#include <gtest/gtest.h>

#include "framework/algebre.h"

namespace {

struct Ecran {
    const char* nom;
    ReglesEditeurAlgebre regles;
};

const Ecran algebr31{"algebr31", {30, false, true}};
const Ecran algebr11{"algebr11", {18, false, false}};
const Ecran algebr21{"algebr21", {20, false, true}};
const Ecran algebr12{"algebr12", {34, true, false}};
const Ecran algebr22{"algebr22", {38, true, true}};

Text espace(const Text& typed) {
    Text t;
    for (char32_t c : typed) {
        t += c;
        t += U' ';
    }
    return t;
}

int chiffresFinaux(const Text& typed) {
    int n = 0;
    for (auto it = typed.rbegin(); it != typed.rend() && *it >= U'0' && *it <= U'9'; ++it)
        ++n;
    return n;
}

struct Cas {
    const Ecran& ecran;
    const char32_t* avant; // typed characters, without their blanks
    char32_t touche;
    const char32_t* apres;
    const char32_t* message = U"";
    bool verifie = false;
};

const char32_t* const kMultiplie = U"On n'utilise pas le signe multiplié dans une formule";
const char32_t* const kSupprime = U" Tu dois supprimer les parenthèses ";
const char32_t* const kFerme = U" ferme toutes tes parenthèses";

TEST(EditeurAlgebre, ChaqueEcranSesRegles) {
    const Cas cas[] = {
        // a right line typed key by key
        {algebr31, U"6a", U'²', U"6a²"},
        {algebr31, U"6a²", U'+', U"6a²+"},
        {algebr31, U"6a²+7a-20", U'\r', U"6a²+7a-20", U"", true},
        {algebr31, U"6a²+7a-20", U'=', U"6a²+7a-20", U"", true},
        // refusals
        {algebr31, U"", U'+', U""},
        {algebr31, U"", U'\r', U""},
        {algebr31, U"", U'-', U"-"},
        {algebr31, U"", U'a', U"a"},
        {algebr31, U"", U'(', U"", kSupprime},
        {algebr31, U"6", U'x', U"6", kMultiplie},
        {algebr31, U"6", U'*', U"6", kMultiplie},
        {algebr31, U"123", U'4', U"123"},
        {algebr31, U"a", U'3', U"a"},
        {algebr31, U"a²", U'3', U"a²"},
        {algebr31, U"6", U'²', U"6"},
        {algebr31, U"a²", U'²', U"a²"},
        {algebr31, U"6+", U'+', U"6+"},
        {algebr31, U"6-", U'+', U"6-"},
        {algebr31, U"a", U'a', U"a"},
        {algebr31, U"a²", U'a', U"a²"},
        {algebr31, U"6a+", U'\r', U"6a+"},
        {algebr31, U"6a", U'\b', U"6"},
        // 15 typed characters fill the line; Backspace and Enter still act
        {algebr31, U"6a²+15a-8a-20+1", U'0', U"6a²+15a-8a-20+1"},
        {algebr31, U"6a²+15a-8a-20+1", U'\b', U"6a²+15a-8a-20+"},
        {algebr31, U"6a²+15a-8a-20+1", U'\r', U"6a²+15a-8a-20+1", U"", true},
        // algebr11: 9 characters, no "²"
        {algebr11, U"6a", U'²', U"6a"},
        {algebr11, U"6a+8+1234", U'5', U"6a+8+1234"},
        {algebr11, U"6a+8+123", U'5', U"6a+8+123"},
        {algebr11, U"6a+8+12", U'5', U"6a+8+125"},
        // algebr21: 10 characters
        {algebr21, U"6a²+8a+12", U'3', U"6a²+8a+123"},
        {algebr21, U"6a²+8a+123", U'4', U"6a²+8a+123"},
        // algebr12: brackets typed and counted, 17 characters
        {algebr12, U"", U'(', U"("},
        {algebr12, U"3", U'(', U"3("},
        {algebr12, U"(", U'-', U"(-"},
        {algebr12, U"(", U')', U"("},
        {algebr12, U"(a", U')', U"(a)"},
        {algebr12, U"(a)", U')', U"(a)"},
        {algebr12, U"(a)", U'a', U"(a)a"},
        {algebr12, U"(a", U'\r', U"(a", kFerme},
        {algebr12, U"(a)", U'\r', U"(a)", U"", true},
        {algebr12, U"", U'+', U""},
        {algebr12, U"a", U'²', U"a"},
        {algebr12, U"6a+15-8a+20+30+4", U'0', U"6a+15-8a+20+30+40"},
        {algebr12, U"6a+15-8a+20+30+40", U'0', U"6a+15-8a+20+30+40"},
        // algebr22: "²" after the letter or ")", never before "(", 19 characters
        {algebr22, U"(a)", U'²', U"(a)²"},
        {algebr22, U"a²", U'(', U"a²"},
        {algebr22, U"a²", U')', U"a²"},
        {algebr22, U"(a²", U')', U"(a²)"},
        {algebr22, U"a²", U'-', U"a²-"},
        {algebr22, U"a²", U'\r', U"a²", U"", true},
        {algebr22, U"-", U'²', U"-"},
        {algebr22, U"6a²-15a+12+8a+10+2", U'0', U"6a²-15a+12+8a+10+20"},
        {algebr22, U"6a²-15a+12+8a+10+20", U'0', U"6a²-15a+12+8a+10+20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.ecran.nom) + " " + toUtf8(c.avant) + " + " +
                     toUtf8(Text(1, c.touche)));
        VariablesHead v;
        v.lettre = U"a";
        v.reponse = espace(c.avant);
        v.longueurNombre = chiffresFinaux(c.avant);
        for (char32_t k : Text(c.avant)) {
            v.nbOuvrantes = v.nbOuvrantes + (k == U'(');
            v.nbFermantes = v.nbFermantes + (k == U')');
        }
        v.touche = Text(1, c.touche);
        const EditorOutcome r = editeLigneAlgebre(v, c.ecran.regles);
        EXPECT_EQ(toUtf8(v.reponse), toUtf8(espace(c.apres)));
        EXPECT_EQ(toUtf8(r.message), toUtf8(c.message));
        EXPECT_EQ(r.verify, c.verifie);
        EXPECT_EQ(r.redraw, c.touche != U'\r' && c.touche != U'=');
    }
}

// Enter right after a message only takes its flag down; "=" is taken whatever the flag.
TEST(EditeurAlgebre, EntreeApresUneBulle) {
    for (const char32_t k : {U'\r', U'='}) {
        VariablesHead v;
        v.lettre = U"a";
        v.reponse = espace(U"6a");
        v.messageAffiche = 1;
        v.touche = Text(1, k);
        const EditorOutcome r = editeLigneAlgebre(v, algebr31.regles);
        EXPECT_EQ(r.verify, k == U'=');
        EXPECT_EQ(v.messageAffiche, 0);
    }
}

TEST(EditeurAlgebre, LigneLueCommeTexteDEvaluateur) {
    const struct {
        const char32_t* ligne;
        const char32_t* texte;
    } cas[] = {
        {U"6 a ² + 7 a - 2 0 ", U"6xa²+7xa-20"},
        {U"3 ( a + 2 ) a ( a ) ", U"3x(a+2)xax(a)"},
        {U"( a ) ( 2 ) ", U"(a)x(2)"},
        {U" 2 ( 3 a + 4 ) =", U"2x(3xa+4)"},
        {U"", U""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(toUtf8(expressionAlgebre(c.ligne, U"a")), toUtf8(c.texte));
}

} // namespace
