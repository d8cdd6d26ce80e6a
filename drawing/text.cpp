#include "text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

Text fromUtf8(std::string_view s) {
    Text out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        size_t len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            len = 3;
        } else if ((c >> 3) == 0x1E) {
            cp = c & 0x07;
            len = 4;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (i + len > s.size()) {
            out.push_back(U'\uFFFD');
            break;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string toUtf8(TextView t) {
    std::string out;
    out.reserve(t.size());
    for (char32_t cp : t) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace num {

long long roundHalfEven(double x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<long long>(std::nearbyint(x)); // default rounding mode: to even
}

long long wholePart(double x) {
    if (!std::isfinite(x)) return 0;
    return static_cast<long long>(std::floor(x));
}

static Text plainOf(double x) {
    if (x == std::floor(x) && std::fabs(x) < 1e15) {
        return fromUtf8(std::to_string(static_cast<long long>(x)));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", x);
    std::string s = buf;
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1); // ".5" as the system writes it
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1); // "-.5"
    return fromUtf8(s);
}

static std::string shortest(float x) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

Text singlePlainText(float x) {
    if (!std::isfinite(x)) return plainOf(x);
    if (x == std::floor(x) && std::fabs(x) < 1e15f) return plainOf(x);
    std::string s = shortest(x);
    if (s.rfind("0.", 0) == 0)
        s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0)
        s.erase(1, 1);
    return fromUtf8(s);
}

double singleValue(float x) {
    if (!std::isfinite(x)) return x;
    return std::stod(shortest(x));
}

Text signedText(double x) {
    Text p = plainOf(x);
    return x < 0 ? p : U" " + p;
}

Text plainText(double x) {
    return plainOf(x);
}

double numericValue(TextView t) {
    size_t i = 0;
    auto skip = [&] {
        while (i < t.size() && (t[i] == U' ' || t[i] == U'\t'))
            ++i;
    };
    skip();
    bool neg = false;
    if (i < t.size() && (t[i] == U'-' || t[i] == U'+')) {
        neg = t[i] == U'-';
        ++i;
        skip();
    }
    double v = 0;
    bool any = false;
    while (i < t.size() && t[i] >= U'0' && t[i] <= U'9') {
        v = v * 10 + (t[i] - U'0');
        any = true;
        ++i;
    }
    if (i < t.size() && t[i] == U'.') {
        ++i;
        double scale = 0.1;
        while (i < t.size() && t[i] >= U'0' && t[i] <= U'9') {
            v += (t[i] - U'0') * scale;
            scale /= 10;
            any = true;
            ++i;
        }
    }
    if (!any) return 0;
    return neg ? -v : v;
}

Text printedNumber(double x) {
    Text s = signedText(x);
    for (auto& c : s)
        if (c == U'.') c = U',';
    return s + U" ";
}

} // namespace num
