// The value editor of the guided screens as a table: line before, key, line after.
#include <gtest/gtest.h>

#include "programs/zintor/editeur_valeur.h"

namespace {
using namespace zintor;

const char32_t* const kOperations = U"effectue mentalement les opérations";
const char32_t* const kParentheses = U" il n'y a pas besoin de parenthèses ";
const char32_t* const kAide = U" je remplace les lettres par leur valeur";

TEST(ValueEditor, KeysTakenRefusedOrExplained) {
    const struct {
        const char* quoi;
        std::u32string avant;
        int longueur; // longueurNombre before the key
        std::u32string touche;
        std::u32string apres;
        int longueurApres;
        const char32_t* message; // null: none
        bool verifie;
    } cas[] = {
        {"a digit starts the line", U"", 0, U"5", U"5", 1, nullptr, false},
        {"a fourth digit is dropped", U"123", 3, U"4", U"123", 3, nullptr, false},
        {"a digit after the minus", U"-", 0, U"7", U"-7", 1, nullptr, false},
        {"minus on an empty line", U"", 0, U"-", U"-", 0, nullptr, false},
        {"minus on the minus", U"-", 0, U"-", U"-", 0, nullptr, false},
        {"minus after a digit", U"7", 1, U"-", U"7", 1, kOperations, false},
        {"plus after a digit", U"7", 1, U"+", U"7", 1, kOperations, false},
        {"x after a digit", U"7", 1, U"x", U"7", 1, kOperations, false},
        {"star after a digit", U"7", 1, U"*", U"7", 1, kOperations, false},
        {"square after a digit", U"7", 1, U"²", U"7", 1, kOperations, false},
        {"plus after the minus is silent", U"-", 0, U"+", U"-", 0, nullptr, false},
        {"x after the minus is silent", U"-", 0, U"x", U"-", 0, nullptr, false},
        {"plus first is ignored", U"", 0, U"+", U"", 0, nullptr, false},
        {"a bracket first", U"", 0, U"(", U"", 0, kParentheses, false},
        {"a bracket after a digit", U"7", 1, U"(", U"7", 1, kParentheses, false},
        {"the first letter first", U"", 0, U"A", U"", 0, kAide, false},
        {"the first letter after a digit", U"7", 1, U"A", U"7", 1, kAide, false},
        {"the second letter first", U"", 0, U"B", U"", 0, nullptr, false},
        {"the second letter after a digit", U"7", 1, U"B", U"7", 1, nullptr, false},
        {"backspace recounts the digits", U"-12", 2, U"\b", U"-1", 1, nullptr, false},
        {"backspace on an empty line", U"", 0, U"\b", U"", 0, nullptr, false},
        {"enter after a digit", U"-7", 1, U"\r", U"-7", 1, nullptr, true},
        {"equals after a digit", U"7", 1, U"=", U"7", 1, nullptr, true},
        {"enter after the minus", U"-", 0, U"\r", U"-", 0, nullptr, false},
        {"five characters take no digit", U"-1234", 3, U"5", U"-1234", 3, nullptr, false},
        {"five characters take no minus", U"-1234", 3, U"-", U"-1234", 3, nullptr, false},
        {"five characters take backspace", U"-1234", 3, U"\b", U"-123", 3, nullptr, false},
        {"five characters take enter", U"-1234", 3, U"\r", U"-1234", 3, nullptr, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        VariablesHead v;
        v.reponse = c.avant;
        v.longueurNombre = c.longueur;
        v.touche = c.touche;
        const EditorOutcome r = editeValeur(v, U"A", kAide);
        EXPECT_EQ(toUtf8(v.reponse), toUtf8(c.apres));
        EXPECT_EQ(v.longueurNombre.value(), c.longueurApres);
        EXPECT_EQ(toUtf8(r.message), c.message ? toUtf8(c.message) : "");
        EXPECT_EQ(r.verify, c.verifie);
        EXPECT_EQ(r.redraw, c.touche != U"\r" && c.touche != U"=");
    }
}

TEST(ValueEditor, EnterWhileAMessageIsShownOnlyDismissesIt) {
    VariablesHead v;
    v.reponse = U"7";
    v.touche = U"\r";
    v.messageAffiche = 1;
    const EditorOutcome r = editeValeur(v, U"A", kAide);
    EXPECT_FALSE(r.verify);
    EXPECT_EQ(v.messageAffiche.value(), 0);
}

} // namespace
