// Skovane's draws over many seeds, and its two answer editors as tables.
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

#include "programs/skovane/generateurs.h"

namespace {
using namespace skovane;

std::string s(const Text& t) {
    return toUtf8(t);
}

// The written term of a bracketed sum: "( + 5 )", "( - 3 )".
Text terme(int n) {
    return (n > 0 ? U"( + " : U"( - ") + num::plainText(std::abs(n)) + U" )";
}

TEST(SommeParentheses, TermsFromMinus9To9NeverZeroWrittenWithBrackets) {
    std::set<int> vus;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        Random rnd(seed);
        const Somme q = sommeParentheses(rnd);
        for (int n : {q.premierNombre, q.secondNombre}) {
            ASSERT_NE(n, 0);
            ASSERT_LE(std::abs(n), 9);
            vus.insert(n);
        }
        ASSERT_EQ(q.total, q.premierNombre + q.secondNombre);
        ASSERT_EQ(s(q.enonce), s(terme(q.premierNombre) + U" + " + terme(q.secondNombre) + U" = "));
        ASSERT_EQ(s(q.reponseAttendue), q.total == 0 ? "( 0 )" : s(terme(q.total)));
    }
    EXPECT_EQ(vus.size(), 18u) << "every value from -9 to 9 but 0, -9 and 9 included";
}

struct Parts {
    int n = 0, premierNegatif = 0, apresNegatif = 0, positifApresNegatif = 0, apresPositif = 0,
        positifApresPositif = 0;
    void compte(const Somme& q) {
        ++n;
        if (q.premierNombre < 0) {
            ++premierNegatif;
            ++apresNegatif;
            positifApresNegatif += q.secondNombre > 0;
        } else {
            ++apresPositif;
            positifApresPositif += q.secondNombre > 0;
        }
    }
};

void verifieEcriture(const Somme& q) {
    const int a = q.premierNombre, b = q.secondNombre;
    ASSERT_EQ(s(q.textePremier), a > 0 ? " " + std::to_string(a) : "- " + std::to_string(-a));
    ASSERT_EQ(s(q.texteSecond), b > 0 ? " + " + std::to_string(b) : " - " + std::to_string(-b));
    ASSERT_EQ(s(q.enonce), s(q.textePremier + q.texteSecond + U" = "));
    const int t = q.total;
    ASSERT_EQ(t, a + b);
    ASSERT_EQ(s(q.reponseAttendue), t < 0 ? "- " + std::to_string(-t) : std::to_string(t));
}

TEST(SommeCourte, DigitsWithTheirSignSharesAndShortWriting) {
    Parts p;
    std::set<int> magnitudes;
    for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
        Random rnd(seed);
        const Somme q = sommeCourte(rnd, kTirageChiffres);
        ASSERT_NO_FATAL_FAILURE(verifieEcriture(q));
        for (int n : {q.premierNombre, q.secondNombre}) {
            ASSERT_GE(std::abs(n), 1);
            ASSERT_LE(std::abs(n), 9);
            magnitudes.insert(std::abs(n));
        }
        p.compte(q);
    }
    EXPECT_EQ(magnitudes.size(), 9u);
    EXPECT_NEAR(double(p.premierNegatif) / p.n, 0.6, 0.02);
    EXPECT_NEAR(double(p.positifApresNegatif) / p.apresNegatif, 0.5, 0.02);
    EXPECT_NEAR(double(p.positifApresPositif) / p.apresPositif, 0.3, 0.02);
}

TEST(SommeCourte, TwoDigitNumbersKeepTheirSumWithin150) {
    Parts p;
    std::set<int> magnitudes;
    int horsBorne = 0;
    for (std::uint64_t seed = 1; seed <= 20000; ++seed) {
        Random rnd(seed);
        const Somme q = sommeCourte(rnd, kTirageNombres);
        ASSERT_NO_FATAL_FAILURE(verifieEcriture(q));
        ASSERT_LE(std::abs(q.total), 150);
        for (int n : {q.premierNombre, q.secondNombre}) {
            ASSERT_GE(std::abs(n), 10);
            ASSERT_LE(std::abs(n), 98);
            magnitudes.insert(std::abs(n));
        }
        horsBorne += std::abs(q.total) > 140;
        p.compte(q);
    }
    EXPECT_TRUE(magnitudes.count(10) && magnitudes.count(98));
    EXPECT_GT(horsBorne, 0) << "sums near the bound are still asked";
    // Both terms are drawn again beyond 150: the shares are those of the draws that fit.
    double premierNegatif = 0, positifApresNegatif = 0, negatif = 0, positifApresPositif = 0,
           positif = 0;
    for (int m1 = 10; m1 <= 98; ++m1)
        for (int m2 = 10; m2 <= 98; ++m2)
            for (int s1 : {-1, 1})
                for (int s2 : {-1, 1}) {
                    if (std::abs(s1 * m1 + s2 * m2) > 150) continue;
                    const double p1 = s1 < 0 ? 0.6 : 0.4;
                    const double garde = s1 < 0 ? 0.5 : 0.3;
                    const double p = p1 * (s2 > 0 ? garde : 1 - garde);
                    (s1 < 0 ? negatif : positif) += p;
                    if (s1 < 0) premierNegatif += p;
                    if (s1 < 0 && s2 > 0) positifApresNegatif += p;
                    if (s1 > 0 && s2 > 0) positifApresPositif += p;
                }
    EXPECT_NEAR(double(p.premierNegatif) / p.n, premierNegatif / (negatif + positif), 0.015);
    EXPECT_NEAR(double(p.positifApresNegatif) / p.apresNegatif, positifApresNegatif / negatif,
                0.015);
    EXPECT_NEAR(double(p.positifApresPositif) / p.apresPositif, positifApresPositif / positif,
                0.015);
}

enum Suite { Redessine, Verifie, Rien };

struct CasSaisie {
    const char32_t* avant;
    char32_t touche;
    const char32_t* apres;
    Suite suite;
    const char* message = "";
};

void joue(EditorOutcome (*saisie)(Text&, char32_t), const CasSaisie& c) {
    SCOPED_TRACE("\"" + s(c.avant) + "\" + " + s(Text(1, c.touche)));
    Text r = c.avant;
    const EditorOutcome issue = saisie(r, c.touche);
    EXPECT_EQ(s(r), s(c.apres));
    EXPECT_EQ(issue.verify, c.suite == Verifie);
    EXPECT_EQ(issue.redraw, c.suite == Redessine);
    EXPECT_EQ(s(issue.message), c.message);
}

TEST(SaisieParentheses, SignThenOneOrTwoDigitsOrZeroAlone) {
    const CasSaisie cas[] = {
        {U"( ", U'+', U"( + ", Redessine},
        {U"( ", U'-', U"( - ", Redessine},
        {U"( + ", U'-', U"( + ", Redessine},
        {U"( ", U'5', U"( ", Redessine, "n'oublie pas le signe"},
        {U"( ", U'0', U"( 0", Redessine},
        {U"( 0", U'5', U"( 0", Redessine},
        {U"( 0", U'0', U"( 0", Redessine},
        {U"( 0", U'+', U"( 0", Redessine},
        {U"( + ", U'0', U"( + 0", Redessine},
        {U"( + 0", U'5', U"( + 0", Redessine},
        {U"( + 0", U'0', U"( + 0", Redessine},
        {U"( + 5", U'0', U"( + 50", Redessine},
        {U"( + 5", U'7', U"( + 57", Redessine},
        {U"( + 12", U'3', U"( + 12", Redessine},
        {U"( + 12", U'0', U"( + 12", Redessine},
        {U"( - 5", U'a', U"( - 5", Redessine},
        // Backspace: the sign goes with its blank, "( 0" back to "( ".
        {U"( + 50", U'\b', U"( + 5", Redessine},
        {U"( - 5", U'\b', U"( - ", Redessine},
        {U"( - ", U'\b', U"( ", Redessine},
        {U"( 0", U'\b', U"( ", Redessine},
        {U"( ", U'\b', U"( ", Redessine},
        // ")", "=" and Enter close "( 0" or a signed number, nothing shorter.
        {U"( + 2", U')', U"( + 2", Verifie},
        {U"( - 25", U'=', U"( - 25", Verifie},
        {U"( 0", U'\r', U"( 0", Verifie},
        {U"( + 0", U')', U"( + 0", Verifie},
        {U"( + ", U'\r', U"( + ", Redessine},
        {U"( ", U')', U"( ", Redessine},
    };
    for (const CasSaisie& c : cas)
        joue(saisieParentheses, c);
}

TEST(SaisieCourte, MinusFirstDigitsNoLeadingZeroBackspaceEmpties) {
    const CasSaisie cas[] = {
        {U"", U'-', U"- ", Redessine},         {U"5", U'-', U"5", Redessine},
        {U"", U'+', U"", Redessine},           {U"", U'0', U"0", Redessine},
        {U"0", U'0', U"0", Redessine},         {U"0", U'5', U"0", Redessine},
        {U"- ", U'0', U"- 0", Redessine},      {U"- 0", U'5', U"- 0", Redessine},
        {U"- 5", U'0', U"- 50", Redessine},    {U"1234", U'5', U"12345", Redessine},
        {U"12345", U'6', U"12345", Redessine}, {U"- 12", U'\b', U"", Redessine},
        {U"12", U'=', U"12", Verifie},         {U"- 0", U'\r', U"- 0", Verifie},
        {U"- ", U'\r', U"- ", Rien},           {U"", U'\r', U"", Redessine},
    };
    for (const CasSaisie& c : cas)
        joue(saisieCourte, c);
}

TEST(ReponseVerifiee, SignedZeroIsZeroAndTheBracketCloses) {
    EXPECT_EQ(s(reponseFermee(U"( - 0")), "( 0 )");
    EXPECT_EQ(s(reponseFermee(U"( + 0")), "( 0 )");
    EXPECT_EQ(s(reponseFermee(U"( 0")), "( 0 )");
    EXPECT_EQ(s(reponseFermee(U"( - 10")), "( - 10 )");
    EXPECT_EQ(s(reponseCourte(U"- 0")), "0");
    EXPECT_EQ(s(reponseCourte(U"- 10")), "- 10");
}

} // namespace
