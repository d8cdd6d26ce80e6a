// Reading the algebra generators' texts as the algebra screens read a typed line: shared by
// the tests of every algebra program.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/algebre.h"
#include "framework/evaluator.h"
#include "framework/question_algebre.h"

// The screens' own reading of a line.
inline Text expressionDe(TextView ligne, TextView lettre) {
    return expressionAlgebre(ligne, lettre);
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
