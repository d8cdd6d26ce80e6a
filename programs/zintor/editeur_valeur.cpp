#include "programs/zintor/editeur_valeur.h"

namespace zintor {

namespace {

constexpr char32_t kBackspace = U'\b';
constexpr char32_t kEnter = U'\r';
constexpr TextView kChiffres = U"0123456789";
constexpr char32_t kMoins = U'-';

bool contient(TextView set, char32_t c) {
    return set.find(c) != TextView::npos;
}

int chiffresFinaux(const Text& ligne) {
    int n = 0;
    for (auto it = ligne.rbegin();
         it != ligne.rend() && n < kChiffresMax && contient(kChiffres, *it); ++it)
        ++n;
    return n;
}

} // namespace

EditorOutcome editeValeur(VariablesHead& v, const Text& lettre, const Text& aide0) {
    EditorOutcome out;
    Text& ligne = v.reponse;
    const Text& touche = v.touche;
    const char32_t k = touche.size() == 1 ? touche[0] : U'\0';
    const bool finDeLigne = k == kEnter || k == U'=';
    const bool estLettre = !touche.empty() && touche == lettre;

    const bool vide = ligne.empty();
    const char32_t p = vide ? U'\0' : ligne.back();
    // P is one of the set; an empty line passes every such test.
    auto pDans = [&](TextView set) { return vide || contient(set, p); };

    out.redraw = !finDeLigne;

    if (vide && !contient(U"0123456789-(", k) && !estLettre) return out;
    if (static_cast<int>(ligne.size()) >= kLongueurMaxValeur && k != kBackspace && !finDeLigne)
        return out;

    if (k == U'x' || k == U'*' || k == U'+' || k == U'²') {
        if (p != kMoins) out.message = U"effectue mentalement les opérations";
    } else if (k == kBackspace) {
        ligne.pop_back();
        v.longueurNombre = chiffresFinaux(ligne);
    } else if (k == U'(') {
        out.message = U" il n'y a pas besoin de parenthèses ";
    } else if (k == kMoins) {
        if (!vide && contient(kChiffres, p))
            out.message = U"effectue mentalement les opérations";
        else
            ligne = Text(1, kMoins);
    } else if (contient(kChiffres, k)) {
        if (pDans(U"-") || (v.longueurNombre < kChiffresMax && pDans(kChiffres))) {
            ligne.push_back(k);
            ++v.longueurNombre;
        }
    } else if (estLettre) {
        out.message = aide0;
    } else if (finDeLigne) {
        if (pDans(U"0123456789)")) {
            if (v.messageAffiche == 0)
                out.verify = true;
            else
                v.messageAffiche = 0;
        }
    }
    return out;
}

} // namespace zintor
