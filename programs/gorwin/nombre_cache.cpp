#include "programs/gorwin/nombre_cache.h"

#include <charconv>
#include <cmath>

#include "framework/tirages.h"

namespace gorwin {

namespace {

struct Tirage {
    double r1, r2, r3;
};

// The number in units of 1 / unite from r3, a tenth of the interval away from each bound.
float place(int lo, int hi, double r3, double unite) {
    const double d = hi - lo;
    return static_cast<float>(std::floor(unite * lo + 0.8 * unite * d * r3 + 0.1 * unite * d) /
                              unite);
}

// One band: lo from r1 below loMax, hi from r2 towards haut, the number from r3.
NombreCache bande(const Tirage& t, double loMax, double haut, double unite) {
    const int lo = static_cast<int>(std::floor(loMax * t.r1));
    const int hi = static_cast<int>(std::floor(lo + 0.8 * (haut - lo) * t.r2 + 0.1 * (haut - lo)));
    return {lo, hi, place(lo, hi, t.r3, unite)};
}

NombreCache nombre(int score, const Tirage& t) {
    // Every round at score 0 is 0 to 1000; r1 and r2 are drawn all the same.
    if (score <= 0) return {0, 1000, place(0, 1000, t.r3, 1)};
    if (score <= 2) return bande(t, 500, 999, 1);
    if (score <= 6) return bande(t, 50, 99, 10);
    return bande(t, 5, 9, 100);
}

} // namespace

NombreCache tireNombreCache(int score, Random& rnd) {
    rnd.randomize();
    const Tirage t = tireTantQue(
        [&] {
            Tirage x;
            x.r1 = rnd.next();
            x.r2 = rnd.next();
            x.r3 = rnd.next();
            return x;
        },
        [&](const Tirage& x) {
            const NombreCache n = nombre(score, x);
            return n.borneSup <= n.borneInf;
        });
    return nombre(score, t);
}

double abscisse(double v, double a, double b, double xa, double xb) {
    return std::floor(xa + (v - a) * (xb - xa) / (b - a) + 0.5);
}

Text avecVirgule(TextView t) {
    Text s(t);
    const size_t point = s.find(U'.');
    if (point == Text::npos) return s;
    s[point] = U',';
    if (point == 0 || s[point - 1] < U'0' || s[point - 1] > U'9') s.insert(point, 1, U'0');
    return s;
}

Text texteBorne(float x) {
    // Fixed notation: a shortest text would write 0.0001 as "1e-04".
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    const Text t = fromUtf8(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    return avecVirgule(x < 0 ? t : U" " + t);
}

} // namespace gorwin
