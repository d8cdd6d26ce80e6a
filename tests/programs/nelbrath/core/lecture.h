// Reading the generators' texts as the algebra screens read a typed line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/evaluator.h"
#include "framework/question_algebre.h"

// A source on a clock that never moves: the generators must still draw new questions.
inline Random source(std::uint64_t graine) {
    return Random(graine, [] { return 43200.0; });
}

// The screens' expression: blanks dropped, and "x" put where a product is implicit (a digit
// or ")" before the letter; a digit, ")" or the letter before "(").
inline Text expressionDe(TextView ligne, TextView lettre) {
    Text out;
    for (char32_t c : ligne) {
        if (c == U' ') continue;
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

inline std::array<long long, 3> valeursDe(TextView ligne, TextView lettre) {
    std::array<long long, 3> v{};
    for (int x = 0; x <= 2; ++x)
        v[x] = evalue(ligne, lettre, x).value;
    return v;
}

inline std::array<long long, 3> attendues(const QuestionAlgebre& q) {
    return {q.valeurs[0], q.valeurs[1], q.valeurs[2]};
}

inline std::string u8(TextView t) {
    return toUtf8(t);
}
