#include "framework/evaluator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

EvalResult eval(const std::string& text, ZeroRule rule = ZeroRule::Lines) {
    EvalOptions options;
    options.letter = U"A";
    options.letterValue = 2;
    options.zeroRule = rule;
    return evaluate(fromUtf8(text), options);
}

bool fits32(long long x) {
    return x >= INT32_MIN && x <= INT32_MAX;
}

// Value, terms and rewritten text of well-formed lines (letter A worth 2).
struct ValueCase {
    const char* text;
    long long value;
    int terms;
    const char* rewritten; // the bracket-free text that was summed
};

class EvalValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(EvalValues, ValueTermsAndRewrittenText) {
    const ValueCase& c = GetParam();
    SCOPED_TRACE(c.text);
    const EvalResult r = eval(c.text);
    EXPECT_EQ(r.value, c.value);
    EXPECT_EQ(r.terms, c.terms);
    EXPECT_EQ(toUtf8(r.rewritten), c.rewritten);
    EXPECT_FALSE(r.outOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, EvalValues,
    ::testing::Values(ValueCase{"", 0, 1, ""}, ValueCase{"2x-3", -6, 1, "2x-3"},
                      ValueCase{"2-3", -1, 2, "2-3"}, ValueCase{"-2-3", -5, 2, "-2-3"},
                      ValueCase{"12+345x2-7", 695, 3, "12+345x2-7"},
                      // -(2-5) becomes +3: an empty first term, then +3
                      ValueCase{"-(2-5)", 3, 2, "+3"}, ValueCase{"(-3)²", 9, 1, "9"},
                      ValueCase{"(2-5)²", 9, 1, "9"}, ValueCase{"-(2-5)²", -9, 1, "-9"},
                      ValueCase{"2x(3-(4+5))", -12, 1, "2x-6"}, ValueCase{"4+(2-5)", 1, 2, "4-3"},
                      ValueCase{"4-(2-5)", 7, 2, "4+3"}, ValueCase{"4x(2-5)", -12, 1, "4x-3"},
                      ValueCase{"(2-5)x4", -12, 1, "-3x4"}, ValueCase{"4-(5-2)", 1, 2, "4-3"},
                      ValueCase{"((2-5)+1)", -2, 1, "-2"}, ValueCase{"3-((2-5)+1)", 5, 2, "3+2"},
                      ValueCase{"(3-7)+2x5", 6, 2, "-4+2x5"},
                      ValueCase{"4x(2+3)-(1-6)", 25, 2, "4x5+5"}, ValueCase{"3xA²", 12, 1, "3xA²"},
                      ValueCase{"A²-(Ax3)", -2, 2, "A²-6"}, ValueCase{"2x+3", 3, 2, "2x+3"},
                      ValueCase{"+5", 5, 2, "+5"}));

// Useless zero and useless one, under both zero rules.
struct FlagCase {
    const char* text;
    ZeroRule rule;
    bool zero;
    bool one;
};

class EvalFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(EvalFlags, UselessZeroAndOne) {
    const FlagCase& c = GetParam();
    SCOPED_TRACE(c.text);
    const EvalResult r = eval(c.text, c.rule);
    EXPECT_EQ(r.uselessZero, c.zero);
    EXPECT_EQ(r.uselessOne, c.one);
}

constexpr ZeroRule L = ZeroRule::Lines;
constexpr ZeroRule G = ZeroRule::Algebra;

INSTANTIATE_TEST_SUITE_P(
    Evaluator, EvalFlags,
    ::testing::Values(FlagCase{"05+1", L, true, false}, FlagCase{"0", L, false, false},
                      FlagCase{"3+0x2", L, false, false}, FlagCase{"0²", L, false, false},
                      FlagCase{"2x(1+03)", L, true, false}, FlagCase{"05+1", G, true, false},
                      FlagCase{"0", G, true, false}, FlagCase{"3+0x2", G, true, false},
                      // the bracket's value 0 is written back as "0" and read again
                      FlagCase{"(3-3)x2", G, true, false}, FlagCase{"(3-3)x2", L, false, false},
                      FlagCase{"A+10", G, false, false}, FlagCase{"1x5", L, false, true},
                      FlagCase{"-1x5", L, false, true}, FlagCase{"3x1x5", L, false, true},
                      FlagCase{"5x1", L, false, false}, FlagCase{"3x-1x5", L, false, true},
                      FlagCase{"(3-2)x5", L, false, true}, FlagCase{"11x5", L, false, false},
                      FlagCase{"1²x5", L, false, false}, FlagCase{"1+5", L, false, false}));

TEST(Evaluator, CountsEveryLetterFactor) {
    EXPECT_EQ(eval("AxA+A²-(3xA)").letters, 4);
    EXPECT_EQ(eval("3+4").letters, 0);

    // Case counts, and no letter means no factor is one.
    const EvalResult lower = eval("a+2");
    EXPECT_EQ(lower.letters, 0);
    EXPECT_EQ(lower.value, 2);
    const EvalResult none = evaluate(U"3x", EvalOptions{U"", 5, ZeroRule::Lines});
    EXPECT_EQ(none.letters, 0);
    EXPECT_EQ(none.value, 0);
}

// Values beyond the widths never wrap: they are flagged and clamped.
struct LimitCase {
    const char* text;
    bool out;
    long long value; // checked when in range
};

class EvalLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(EvalLimits, OutOfRangeIsFlaggedNeverWrapped) {
    const LimitCase& c = GetParam();
    SCOPED_TRACE(c.text);
    const EvalResult r = eval(c.text);
    EXPECT_EQ(r.outOfRange, c.out);
    EXPECT_TRUE(fits32(r.value));
    if (!c.out) {
        EXPECT_EQ(r.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, EvalLimits,
    ::testing::Values(LimitCase{"181²", false, 32761}, LimitCase{"182²", true, 0},
                      LimitCase{"32767", false, 32767}, LimitCase{"32768", true, 0},
                      LimitCase{"999x999x999", false, 997002999},
                      LimitCase{"999x999x999x999", true, 0}, LimitCase{"(999x999)", true, 0},
                      LimitCase{"(999x999)²", true, 0}, LimitCase{"(181)²", false, 32761},
                      LimitCase{"(182)²", true, 0}, LimitCase{"-(0-32767)", false, 32767},
                      // -32768 fits a sum but not the digits written back
                      LimitCase{"(0-32767-1)", true, 0},
                      // each term fits 32 bits, the sum does not
                      LimitCase{"32767x32767x2+32767x32767x2", true, 0},
                      LimitCase{"256x256x256x256+5", true, 0},
                      // an intermediate product out of range stays out
                      LimitCase{"999x999x999x999x0", true, 0}));

TEST(Evaluator, WrappedValueNeverEqualsTheExpectedOne) {
    // 256^4 wraps to 0 in 32 bits, so a wrapping evaluator would give 5.
    const EvalResult r = eval("256x256x256x256+5");
    EXPECT_NE(r.value, 5);
    EXPECT_EQ(r.value, INT32_MAX);
}

TEST(Evaluator, LetterValueBeyondSixteenBits) {
    EvalOptions options{U"a", 40000, ZeroRule::Algebra};
    EXPECT_TRUE(evaluate(U"a+1", options).outOfRange);
    EXPECT_FALSE(evaluate(U"3+1", options).outOfRange); // the letter is not met

    options.letterValue = 182;
    EXPECT_FALSE(evaluate(U"a", options).outOfRange);
    EXPECT_TRUE(evaluate(U"a²", options).outOfRange);
}

// Texts the editors never let through: the value is defined and nothing fails.
struct MalformedCase {
    const char* text;
    long long value;
    int terms;
};

class EvalMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(EvalMalformed, HasADefinedValue) {
    const MalformedCase& c = GetParam();
    SCOPED_TRACE(c.text);
    for (ZeroRule rule : {ZeroRule::Lines, ZeroRule::Algebra}) {
        const EvalResult r = eval(c.text, rule);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.terms, c.terms);
        EXPECT_EQ(r.rewritten.find(U')'), Text::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Evaluator, EvalMalformed,
    ::testing::Values(MalformedCase{"()", 0, 1}, MalformedCase{"3x()", 0, 1},
                      MalformedCase{"3+", 3, 2}, MalformedCase{"3x", 0, 1},
                      MalformedCase{"+", 0, 2}, MalformedCase{"-", 0, 1}, MalformedCase{"x", 0, 1},
                      MalformedCase{"²", 0, 1},
                      // a ")" alone closes a bracket opened at the start
                      MalformedCase{"2+3)x4", 20, 1}, MalformedCase{")", 0, 1},
                      // a "(" never closed stays: the factor it starts is worth 0
                      MalformedCase{"2x(3+4", 4, 2}, MalformedCase{"((((", 0, 1},
                      MalformedCase{")(", 0, 1}, MalformedCase{"(", 0, 1},
                      MalformedCase{"2(", 2, 1}, MalformedCase{"((3)", 0, 1},
                      MalformedCase{"(21xA-3", -3, 2}, MalformedCase{"10x(2xA+1", 1, 2},
                      // other characters: a factor is read as its leading digits
                      MalformedCase{"3é+b", 3, 2}, MalformedCase{"--3", -3, 2}));

TEST(Evaluator, LongInputs) {
    const std::string digits(400, '9');
    EXPECT_TRUE(eval(digits).outOfRange);
    EXPECT_TRUE(eval("(" + digits + ")²").outOfRange);

    const int depth = 20000;
    const EvalResult nested = eval(std::string(depth, '(') + "2-5" + std::string(depth, ')'));
    EXPECT_EQ(nested.value, -3);
    EXPECT_FALSE(nested.outOfRange);

    std::string terms;
    for (int i = 0; i < 40000; ++i)
        terms += "+1";
    const EvalResult many = eval(terms);
    EXPECT_TRUE(many.outOfRange); // more terms than nbTermes holds
    EXPECT_EQ(many.value, 40000);

    EXPECT_EQ(eval(std::string(50000, ')')).value, 0);
    EXPECT_EQ(eval(std::string(50000, '(')).value, 0);
}

// Every text over the evaluator's alphabet, up to five characters: the results stay within
// their widths, no bracket is left, and the rewritten text sums to the same value.
TEST(Evaluator, EveryShortTextIsSound) {
    const std::vector<Text> alphabet = {U"1", U"0", U"A", U"+", U"-", U"x", U"(", U")", U"²"};
    std::vector<Text> texts = {U""};
    for (size_t from = 0, length = 0; length < 5; ++length) {
        const size_t to = texts.size();
        for (size_t i = from; i < to; ++i)
            for (const Text& c : alphabet)
                texts.push_back(texts[i] + c);
        from = to;
    }
    const EvalOptions options{U"A", 7, ZeroRule::Algebra};
    for (const Text& text : texts) {
        const EvalResult r = evaluate(text, options);
        SCOPED_TRACE(toUtf8(text));
        ASSERT_TRUE(fits32(r.value));
        ASSERT_GE(r.terms, 1);
        ASSERT_EQ(r.rewritten.find(U')'), Text::npos);
        const EvalResult again = evaluate(r.rewritten, options);
        ASSERT_EQ(again.value, r.value);
        ASSERT_EQ(again.terms, r.terms);
    }
}

TEST(EvaluateProduct, SignedTerms) {
    const EvalOptions options{U"n", 3, ZeroRule::Lines};
    EXPECT_EQ(evaluateProduct(U"-4x3", options).value, -12);
    EXPECT_EQ(evaluateProduct(U"+5", options).value, 5);
    EXPECT_EQ(evaluateProduct(U"2x-n²", options).value, -18);
    EXPECT_EQ(evaluateProduct(U"2x-n²", options).letters, 1);
    EXPECT_TRUE(evaluateProduct(U"-1x5", options).uselessOne);
    EXPECT_FALSE(evaluateProduct(U"5x1", options).uselessOne);
    EXPECT_TRUE(evaluateProduct(U"07", options).uselessZero);
    EXPECT_TRUE(evaluateProduct(U"999x999x999x999", options).outOfRange);
}

// The procedures on a block of variables.
class EvalProcedures : public ::testing::Test {
  protected:
    VariablesHead v;
};

TEST_F(EvalProcedures, EvalueExpressionRewritesTheLine) {
    v.expressionEnCours = U"2x(3-(4+5))-A";
    v.lettre = U"A";
    v.valeurLettre = 4;
    evalueExpression(v);
    EXPECT_EQ(v.resultat, -16);
    EXPECT_EQ(v.nbTermes, 2);
    EXPECT_EQ(v.expressionEnCours, U"2x-6-A");
    EXPECT_EQ(v.nbLettres, 1);
    // working variables as the last term and factor left them
    EXPECT_EQ(v.somme, U"2x-6-A");
    EXPECT_EQ(v.terme, U"-A");
    EXPECT_EQ(v.atome, U"A");
    EXPECT_EQ(v.produit, -4);
    EXPECT_EQ(v.valeurAtome, 4);
}

TEST_F(EvalProcedures, CopyInLeavesTheExpression) {
    v.expression = U"(2x(n-1))²";
    v.lettre = U"n";
    v.valeurLettre = 0;
    evalueExpression(v, EvalInput::CopyIn, ZeroRule::Algebra);
    EXPECT_EQ(v.expression, U"(2x(n-1))²");
    EXPECT_EQ(v.expressionEnCours, U"4");
    EXPECT_EQ(v.resultat, 4);
    EXPECT_EQ(v.zeroInutile, 0);

    v.expression = U"nx(n-1)";
    evalueExpression(v, EvalInput::CopyIn, ZeroRule::Algebra);
    EXPECT_EQ(v.resultat, 0);
    EXPECT_EQ(v.expressionEnCours, U"nx-1");
}

TEST_F(EvalProcedures, EvalueExpressionResetsFlagsButNotTheLetterCount) {
    v.lettre = U"a";
    v.expressionEnCours = U"1xa+05+182²";
    evalueExpression(v);
    EXPECT_EQ(v.unInutile, 1);
    EXPECT_EQ(v.zeroInutile, 1);
    EXPECT_TRUE(v.horsLimites);
    EXPECT_EQ(v.resultat, 32767 + 5);

    v.expressionEnCours = U"a+2";
    evalueExpression(v);
    EXPECT_EQ(v.unInutile, 0);
    EXPECT_EQ(v.zeroInutile, 0);
    EXPECT_FALSE(v.horsLimites);
    EXPECT_EQ(v.nbLettres, 2); // the caller resets it
}

TEST_F(EvalProcedures, ProductAloneAccumulatesFlags) {
    v.terme = U"1x05";
    evalueProduit(v);
    EXPECT_EQ(v.produit, 5);
    v.terme = U"999x999x999x999";
    evalueProduit(v);
    v.terme = U"-3x4";
    evalueProduit(v);
    EXPECT_EQ(v.produit, -12);
    EXPECT_EQ(v.unInutile, 1);
    EXPECT_EQ(v.zeroInutile, 1);
    EXPECT_TRUE(v.horsLimites);
}

TEST_F(EvalProcedures, SommeAndAtome) {
    v.somme = U"3-2x4";
    evalueSomme(v);
    EXPECT_EQ(v.resultat, -5);
    EXPECT_EQ(v.nbTermes, 2);
    EXPECT_EQ(v.terme, U"-2x4");

    v.lettre = U"b";
    v.valeurLettre = -6;
    v.atome = U"b²";
    evalueAtome(v);
    EXPECT_EQ(v.valeurAtome, 36);
    EXPECT_EQ(v.atome, U"b");
    EXPECT_EQ(v.nbLettres, 1);

    v.atome = U"0";
    evalueAtome(v, ZeroRule::Algebra);
    EXPECT_EQ(v.zeroInutile, 1);
}

} // namespace
