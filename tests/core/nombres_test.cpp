#include "framework/nombres.h"

#include <gtest/gtest.h>

namespace {

TEST(Nombres, GroupeParTrois) {
    struct Cas {
        const char* texte;
        int blancsMax;
        const char* attendu;
    };
    const Cas cas[] = {
        {"", 2, ""},
        {"348", 2, "348"},
        {"1234", 1, "1 234"},
        {"123456", 1, "123 456"},
        {"1234567", 1, "1234 567"},
        {"1234567", 2, "1 234 567"},
        {"12345678", 2, "12 345 678"},
        {"123456789", 2, "123 456 789"},
        {"1234567890", 2, "1234 567 890"},
        {"1234", 0, "1234"},
        // Signed texts: the sign position counts as a character.
        {" 12", 2, " 12"},
        {" 348", 2, "  348"},
        {" 1234", 2, " 1 234"},
        {" 123456", 2, "  123 456"},
        {"-1234", 2, "-1 234"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(toUtf8(groupeParTrois(fromUtf8(c.texte), c.blancsMax)), c.attendu)
            << c.texte << ", " << c.blancsMax;
}

TEST(Nombres, NombreDecimalGroupe) {
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"12", "12"},
        {"3500", "3 500"},
        {"1234.5678", "1 234,567 8"},
        {".35", "0,35"},
        {"5.", "5,"},
        {"0.000035", "0,000 035"},
        {"0.5", "0,5"},
        {"123456789.1234567", "123 456 789,123 456 7"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(toUtf8(nombreDecimalGroupe(fromUtf8(c.texte))), c.attendu) << c.texte;
}

TEST(Nombres, ChiffresEspaces) {
    struct Cas {
        const char* chiffres;
        const char* attendu;
    };
    const Cas cas[] = {
        {"", ""},
        {"7", " 7"},
        {"123", " 1 2 3"},
        {"1234", " 1   2 3 4"},
        {"100000", " 1 0 0   0 0 0"},
        {"12345678901", " 1 2   3 4 5   6 7 8   9 0 1"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(toUtf8(chiffresEspaces(fromUtf8(c.chiffres))), c.attendu) << c.chiffres;
}

} // namespace
