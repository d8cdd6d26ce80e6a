// Arbitrary bytes through the evaluator: it must never crash, and its results must hold
// together whatever the text.
#include "framework/evaluator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool fits32(long long x) {
    return x >= INT32_MIN && x <= INT32_MAX;
}

void checkText(const Text& text, const EvalOptions& options) {
    const EvalResult r = evaluate(text, options);
    check(fits32(r.value));
    check(r.terms >= 1);
    check(r.rewritten.find(U')') == Text::npos);

    // The rewritten text has no bracket left to close: summing it again gives the same line.
    const EvalResult again = evaluate(r.rewritten, options);
    check(again.value == r.value);
    check(again.terms == r.terms);
    check(again.rewritten == r.rewritten);

    const ProductResult p = evaluateProduct(text, options);
    check(fits32(p.value));

    // The procedures on a block agree with the core (the block holds a 16-bit letter value).
    if (!Int16::fits(options.letterValue)) return;
    VariablesHead v;
    v.lettre = options.letter;
    v.valeurLettre = options.letterValue;
    v.expression = text;
    evalueExpression(v, EvalInput::CopyIn, options.zeroRule);
    check(v.expression == text);
    check(v.expressionEnCours == r.rewritten);
    check(v.resultat == r.value);
    check(v.nbTermes == (r.terms > 32767 ? 32767 : r.terms));
    check(v.nbLettres == (r.letters > 32767 ? 32767 : r.letters));
    check(v.horsLimites == r.outOfRange);
    check((v.zeroInutile == 1) == r.uselessZero);
    check((v.unInutile == 1) == r.uselessOne);

    v.horsLimites = false;
    v.terme = text;
    evalueProduit(v, options.zeroRule);
    check(v.produit == p.value);
    check(v.horsLimites == p.outOfRange);

    v.somme = text;
    evalueSomme(v, options.zeroRule);
    v.atome = text;
    evalueAtome(v, options.zeroRule);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    // The letter's value follows the length, so the fuzzer reaches both signs and 0.
    const long long letterValue = static_cast<long long>(size % 401) - 200;
    checkText(text, EvalOptions{U"a", letterValue, ZeroRule::Lines});
    checkText(text, EvalOptions{U"a", letterValue, ZeroRule::Algebra});
    checkText(text, EvalOptions{U"", 0, ZeroRule::Lines});
    checkText(text, EvalOptions{U"a", 40000, ZeroRule::Algebra}); // beyond 16 bits
    return 0;
}
