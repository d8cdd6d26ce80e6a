#include "programs/pradvin/textes.h"

namespace pradvin {

Text chiffresChrono(int chrono) {
    const Text t = U"0000" + num::plainText(chrono);
    Text out;
    for (char32_t c : t.substr(t.size() - 4)) {
        out += U' ';
        out += c;
    }
    return out;
}

Text tauxReussite(int effectuees, int reussies) {
    if (effectuees <= 0) return {};
    return num::signedText(num::wholePart(static_cast<double>(reussies) / effectuees * 100)) +
           U" %";
}

} // namespace pradvin
