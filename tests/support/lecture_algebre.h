// Reading the algebra generators' texts as the algebra screens read a typed line: shared by
// the tests of every algebra program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/evaluator.h"
#include "framework/question_algebre.h"

// The screens' expression: blanks dropped, a trailing "=" dropped, and "x" put where a product
// is implicit (a digit or ")" before the letter; a digit, ")" or the letter before "(").
inline Text expressionDe(TextView ligne, TextView lettre) {
    Text e;
    for (char32_t c : ligne)
        if (c != U' ') e += c;
    if (!e.empty() && e.back() == U'=') e.pop_back();
    Text out;
    for (char32_t c : e) {
        if (!out.empty()) {
            const char32_t p = out.back();
            const bool chiffre = p >= U'0' && p <= U'9';
            const bool estLettre = Text(1, p) == lettre;
            if (Text(1, c) == lettre && (chiffre || p == U')')) out += U'x';
            if (c == U'(' && (chiffre || p == U')' || estLettre)) out += U'x';
        }
        out += c;
    }
    return out;
}

inline EvalResult evalue(TextView ligne, TextView lettre, long long x) {
    EvalOptions o;
    o.letter = Text(lettre);
    o.letterValue = x;
    o.zeroRule = ZeroRule::Algebra;
    return evaluate(expressionDe(ligne, lettre), o);
}

// The values at the letter = 0, 1, 2; a line that leaves the evaluator's widths fails the test.
inline std::array<long long, 3> valeursDe(TextView ligne, TextView lettre) {
    std::array<long long, 3> v{};
    for (int x = 0; x <= 2; ++x) {
        const EvalResult r = evalue(ligne, lettre, x);
        EXPECT_FALSE(r.outOfRange) << toUtf8(ligne);
        v[x] = r.value;
    }
    return v;
}

inline std::array<long long, 3> attendues(const QuestionAlgebre& q) {
    return {q.valeurs[0], q.valeurs[1], q.valeurs[2]};
}

inline std::string u8(TextView t) {
    return toUtf8(t);
}
