#include "framework/editeur_nombre.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The editors of the answer screens, as their screens set them.
const ReglesNombre quatreChiffres{};
const ReglesNombre sansZeroEnTete{.zero = ZeroEnTete::Refuse};
const ReglesNombre pave{.longueurMax = 2, .zero = ZeroEnTete::Refuse, .touchesVerification = U"\n"};
const ReglesNombre paveBloque{
    .longueurMax = 2, .zero = ZeroEnTete::Refuse, .touchesVerification = U"\n", .bloque = true};
const ReglesNombre estimation{.longueurMax = 8, .zero = ZeroEnTete::Seul, .effaceTout = true};
const ReglesNombre decimal{.longueurMax = 7, .decimale = true, .touchesVerification = U"\r"};

enum Suite { Redessine, Verifie, Rien };

struct Cas {
    const char* nom;
    const ReglesNombre& regles;
    const char* ligne;
    char32_t touche;
    const char* attendue;
    Suite suite;
};

const Cas cas[] = {
    // Digits, the length cap and Backspace.
    {"digit appended", quatreChiffres, "12", U'3', "123", Redessine},
    {"fourth digit", quatreChiffres, "123", U'4', "1234", Redessine},
    {"fifth digit refused", quatreChiffres, "1234", U'5', "1234", Redessine},
    {"Backspace on a full answer", quatreChiffres, "1234", U'\b', "123", Redessine},
    {"Backspace on nothing", quatreChiffres, "", U'\b', "", Redessine},
    {"other key", quatreChiffres, "12", U'a', "12", Redessine},
    {"comma without decimals", quatreChiffres, "12", U',', "12", Redessine},
    // The check.
    {"Enter checks", quatreChiffres, "12", U'\r', "12", Verifie},
    {"= checks", quatreChiffres, "1234", U'=', "1234", Verifie},
    {"Enter on nothing", quatreChiffres, "", U'\r', "", Redessine},
    // Leading zeros.
    {"first 0 allowed", quatreChiffres, "", U'0', "0", Redessine},
    {"digit after a first 0", quatreChiffres, "0", U'7', "07", Redessine},
    {"first 0 refused", sansZeroEnTete, "", U'0', "", Redessine},
    {"0 after a digit", sansZeroEnTete, "1", U'0', "10", Redessine},
    {"0 alone", estimation, "", U'0', "0", Redessine},
    {"no second 0", estimation, "0", U'0', "0", Redessine},
    {"no digit after 0", estimation, "0", U'7', "0", Redessine},
    {"0 inside", estimation, "10", U'0', "100", Redessine},
    {"eighth digit", estimation, "1234567", U'8', "12345678", Redessine},
    {"ninth digit refused", estimation, "12345678", U'9', "12345678", Redessine},
    {"Backspace empties", estimation, "123", U'\b', "", Redessine},
    {"0 alone checks", estimation, "0", U'\r', "0", Verifie},
    // Keypad: its own check key, and the gate.
    {"Valider checks", pave, "5", U'\n', "5", Verifie},
    {"Enter is not Valider", pave, "5", U'\r', "5", Redessine},
    {"third digit refused", pave, "56", U'7', "56", Redessine},
    {"gate: digit", paveBloque, "5", U'3', "5", Rien},
    {"gate: Backspace", paveBloque, "5", U'\b', "5", Rien},
    {"gate: Valider", paveBloque, "5", U'\n', "5", Rien},
    // The decimal point.
    {"comma stored as a point", decimal, "12", U',', "12.", Redessine},
    {"point", decimal, "12", U'.', "12.", Redessine},
    {"point never first", decimal, "", U',', "", Redessine},
    {"one point only", decimal, "12.5", U',', "12.5", Redessine},
    {"digits after the point", decimal, "12.", U'5', "12.5", Redessine},
    {"point within the cap", decimal, "123456", U'.', "123456.", Redessine},
    {"point beyond the cap", decimal, "1234567", U'.', "1234567", Redessine},
    {"Backspace over the point", decimal, "12.", U'\b', "12", Redessine},
    {"many leading zeros", decimal, "00", U'0', "000", Redessine},
    {"a point last is not checked", decimal, "12.", U'\r', "12.", Redessine},
    {"decimal checks", decimal, "12.5", U'\r', "12.5", Verifie},
    {"= is no check key here", decimal, "12.5", U'=', "12.5", Redessine},
};

TEST(EditeurNombre, Touches) {
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const EditionNombre e = editeNombre(fromUtf8(c.ligne), c.touche, c.regles);
        EXPECT_EQ(toUtf8(e.ligne), c.attendue);
        EXPECT_EQ(e.verify, c.suite == Verifie);
        EXPECT_EQ(e.redraw, c.suite == Redessine);
        EXPECT_TRUE(e.message.empty());
    }
}

// Backspace over the point lets a new one be typed.
TEST(EditeurNombre, NouveauPointApresEffacement) {
    Text l = U"1";
    for (char32_t k : {U',', U'\b', U'2', U'.', U'5'})
        l = editeNombre(l, k, decimal).ligne;
    EXPECT_EQ(toUtf8(l), "12.5");
}

} // namespace
