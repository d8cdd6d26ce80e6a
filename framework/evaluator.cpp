#include "framework/evaluator.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr long long kMin16 = std::numeric_limits<std::int16_t>::min();
constexpr long long kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr long long kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr long long kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr char32_t kSquare = U'\u00B2';

// One evaluation. Values are computed in long long and kept within the widths of the block:
// a value that leaves its width is clamped to the nearest limit and marks the evaluation out
// of range, so nothing ever wraps. Every operand is clamped before it is used, so no
// intermediate exceeds 2^62.
//
// With a sink, the working variables of the block (somme, terme, atome, produit, valeurAtome,
// resultat, nbTermes) follow the evaluation as the procedures leave them. The engine never
// writes the variable whose text it is reading.
class Engine {
  public:
    Engine(TextView letter, long long letterValue, ZeroRule rule, VariablesHead* sink)
        : letter_(letter), letterValue_(letterValue), rule_(rule), sink_(sink) {}

    bool uselessZero = false;
    bool uselessOne = false;
    bool outOfRange = false;
    int letters = 0;

    // A factor without its sign: a number, the letter, either followed by "²". Anything
    // else is read as its leading digits (none: 0); the rest of it is ignored.
    long long atom(TextView a) {
        const bool squared = !a.empty() && a.back() == kSquare;
        if (squared) a.remove_suffix(1);
        long long value;
        if (!letter_.empty() && a == letter_) {
            ++letters;
            value = fit(letterValue_, kMin16, kMax16);
        } else {
            value = leadingNumber(a);
            if (!a.empty() && a.front() == U'0' && (a.size() > 1 || rule_ == ZeroRule::Algebra))
                uselessZero = true;
        }
        if (squared) value = fit(value * value, kMin16, kMax16);
        if (sink_) {
            sink_->atome = Text(a);
            sink_->valeurAtome = value;
        }
        return value;
    }

    // A signed term: factors joined by "x", each with an optional "-" then "+".
    long long product(TextView term) {
        long long prod = 1;
        size_t start = 0;
        for (;;) {
            const size_t times = term.find(U'x', start);
            const bool last = times == TextView::npos;
            TextView factor = term.substr(start, last ? TextView::npos : times - start);
            long long sign = 1;
            if (!factor.empty() && factor.front() == U'-') {
                sign = -1;
                factor.remove_prefix(1);
            }
            if (!factor.empty() && factor.front() == U'+') factor.remove_prefix(1);
            if (!last && factor == U"1") uselessOne = true;
            const long long value = atom(factor);
            prod = fit(value * (sign * prod), kMin32, kMax32);
            if (sink_) sink_->produit = prod;
            if (last) return prod;
            start = times + 1;
        }
    }

    // A bracket-free text: terms split at each "+" and at each "-" not right after "x".
    long long sum(TextView s, int& terms) {
        long long total = 0;
        terms = 1;
        size_t start = 0;
        char32_t previous = U'x'; // a "-" in the first position signs the first term
        for (size_t i = 0; i < s.size(); ++i) {
            const char32_t c = s[i];
            if (c == U'+' || (c == U'-' && previous != U'x')) {
                total = addTerm(total, s.substr(start, i - start));
                ++terms;
                start = i;
            }
            previous = c;
        }
        total = addTerm(total, s.substr(start));
        if (terms > kMax16) outOfRange = true; // nbTermes is 16-bit
        return total;
    }

    // Resolves the brackets into `out`, innermost first, then sums what is left.
    //
    // A single left-to-right pass: `out` is the text rewritten so far and `open` the
    // positions in it of the "(" not yet closed, so the first ")" always meets the last "("
    // before it. Unbalanced texts: a ")" with no "(" before it closes a bracket opened at the
    // start of the text; a "(" never closed stays in the text, so the factor it starts is
    // read as its leading digits, none: 0 (a line submitted with a bracket still open is
    // judged as typed).
    long long expression(TextView text, Text& out, int& terms) {
        out.clear();
        out.reserve(text.size() + 8);
        std::vector<size_t> open;
        for (size_t i = 0; i < text.size(); ++i) {
            const char32_t c = text[i];
            if (c == U'(') {
                open.push_back(out.size());
                out.push_back(c);
            } else if (c == U')') {
                const bool squared = i + 1 < text.size() && text[i + 1] == kSquare;
                if (squared) ++i; // the "²" belongs to the bracket
                if (open.empty()) {
                    closeBracket(out, 0, 0, squared);
                } else {
                    closeBracket(out, open.back(), open.back() + 1, squared);
                    open.pop_back();
                }
            } else {
                out.push_back(c);
            }
        }
        if (sink_) sink_->somme = out;
        return sum(out, terms);
    }

  private:
    long long fit(long long x, long long lo, long long hi) {
        if (x < lo) {
            outOfRange = true;
            return lo;
        }
        if (x > hi) {
            outOfRange = true;
            return hi;
        }
        return x;
    }

    // Decimal digits at the start of the text; the value saturates instead of growing.
    long long leadingNumber(TextView a) {
        long long value = 0;
        for (char32_t c : a) {
            if (c < U'0' || c > U'9') break;
            if (value <= kMax16) value = value * 10 + (c - U'0');
        }
        return fit(value, kMin16, kMax16);
    }

    long long addTerm(long long total, TextView term) {
        if (sink_) sink_->terme = Text(term);
        total = fit(total + product(term), kMin32, kMax32);
        if (sink_) sink_->resultat = total;
        return total;
    }

    // Replaces out[head..] (the bracket, its content starting at `from`) by the digits of its
    // value, the value's sign merged into the head.
    void closeBracket(Text& out, size_t head, size_t from, bool squared) {
        const TextView content = TextView(out).substr(from);
        if (sink_) sink_->somme = Text(content);
        int terms = 1;
        long long value = sum(content, terms);
        if (squared) value = fit(value * value, kMin32, kMax32);
        if (sink_) {
            sink_->nbTermes = terms;
            sink_->resultat = value;
        }
        // Written back as digits and read again as a number: at most 32767 either way.
        value = fit(value, -kMax16, kMax16);
        out.resize(head);
        if (value < 0) {
            if (!out.empty() && out.back() == U'+') out.pop_back();
            if (!out.empty() && out.back() == U'-')
                out.back() = U'+';
            else
                out.push_back(U'-');
        }
        appendDigits(out, value < 0 ? -value : value);
    }

    static void appendDigits(Text& out, long long n) {
        char32_t digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char32_t>(U'0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0)
            out.push_back(digits[--count]);
    }

    TextView letter_;
    long long letterValue_;
    ZeroRule rule_;
    VariablesHead* sink_;
};

Engine blockEngine(VariablesHead& v, ZeroRule rule) {
    return Engine(v.lettre, v.valeurLettre, rule, &v);
}

// The flags only ever go up here; evalueExpression clears them before it starts.
void report(const Engine& e, VariablesHead& v) {
    if (e.uselessZero) v.zeroInutile = 1;
    if (e.uselessOne) v.unInutile = 1;
    v.nbLettres += e.letters;
    if (e.outOfRange) v.horsLimites = true;
}

} // namespace

EvalResult evaluate(TextView text, const EvalOptions& options) {
    Engine e(options.letter, options.letterValue, options.zeroRule, nullptr);
    EvalResult r;
    r.value = e.expression(text, r.rewritten, r.terms);
    r.uselessZero = e.uselessZero;
    r.uselessOne = e.uselessOne;
    r.letters = e.letters;
    r.outOfRange = e.outOfRange;
    return r;
}

ProductResult evaluateProduct(TextView term, const EvalOptions& options) {
    Engine e(options.letter, options.letterValue, options.zeroRule, nullptr);
    ProductResult r;
    r.value = e.product(term);
    r.uselessZero = e.uselessZero;
    r.uselessOne = e.uselessOne;
    r.letters = e.letters;
    r.outOfRange = e.outOfRange;
    return r;
}

void evalueExpression(VariablesHead& v, EvalInput input, ZeroRule rule) {
    if (input == EvalInput::CopyIn) v.expressionEnCours = v.expression;
    v.zeroInutile = 0;
    v.unInutile = 0;
    v.horsLimites = false;
    Engine e = blockEngine(v, rule);
    Text rewritten;
    int terms = 1;
    const long long value = e.expression(v.expressionEnCours, rewritten, terms);
    v.expressionEnCours = std::move(rewritten);
    v.resultat = value;
    v.nbTermes = terms;
    report(e, v);
}

void evalueSomme(VariablesHead& v, ZeroRule rule) {
    Engine e = blockEngine(v, rule);
    int terms = 1;
    const long long value = e.sum(v.somme, terms);
    v.resultat = value;
    v.nbTermes = terms;
    report(e, v);
}

void evalueProduit(VariablesHead& v, ZeroRule rule) {
    Engine e = blockEngine(v, rule);
    v.produit = e.product(v.terme);
    report(e, v);
}

void evalueAtome(VariablesHead& v, ZeroRule rule) {
    Engine e = blockEngine(v, rule);
    v.valeurAtome = e.atom(v.atome);
    report(e, v);
}
