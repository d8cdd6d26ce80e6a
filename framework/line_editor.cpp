#include "framework/line_editor.h"

namespace {

constexpr char32_t kBackspace = U'\b';
constexpr char32_t kEnter = U'\r';

constexpr TextView kFinDeNombre = U"0123456789²)";

bool contient(TextView set, char32_t c) {
    return set.find(c) != TextView::npos;
}

bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// Digits at the end of the line, at most kChiffresMax.
int chiffresFinaux(const Text& ligne) {
    int n = 0;
    for (auto it = ligne.rbegin(); it != ligne.rend() && n < kChiffresMax && estChiffre(*it); ++it)
        ++n;
    return n;
}

} // namespace

EditorOutcome editeLigne(VariablesHead& v, const Text& aide0, bool carres) {
    EditorOutcome out;
    Text& ligne = v.reponse;
    const Text& touche = v.touche;
    // Anything but a single character matches no rule (the letter is still compared whole).
    const char32_t k = touche.size() == 1 ? touche[0] : U'\0';
    const bool finDeLigne = k == kEnter || k == U'=';
    const bool estLettre = !touche.empty() && touche == v.lettre;
    const int etape = v.etapeCourante;

    const bool vide = ligne.empty();
    const char32_t p = vide ? U'\0' : ligne.back();
    // P is one of the set; an empty line passes every such test.
    auto pDans = [&](TextView set) { return vide || contient(set, p); };

    auto ajoute = [&](char32_t c) {
        ligne.push_back(c);
        v.longueurNombre = 0;
    };

    out.redraw = !finDeLigne;

    if (vide && !contient(U"0123456789-(", k) && !estLettre) return out;
    if (static_cast<int>(ligne.size()) >= kLongueurMaxLigne && k != kBackspace && !finDeLigne)
        return out;

    if (k == U'x' || k == U'*') {
        if (etape >= 4)
            out.message = U"Il n'y a pas de multiplication";
        else if (pDans(kFinDeNombre))
            ajoute(U'x');
    } else if (k == kBackspace) {
        if (p == U'(') --v.nbOuvrantes;
        if (p == U')') --v.nbFermantes;
        ligne.pop_back();
        v.longueurNombre = chiffresFinaux(ligne);
    } else if (k == U'(') {
        if (etape >= 2) {
            out.message = U" il n'y a pas besoin de parenthèses ";
        } else if (pDans(U"x+-(")) {
            ajoute(U'(');
            ++v.nbOuvrantes;
        } else {
            out.message = U"utilise le signe x";
        }
    } else if (k == U')') {
        if (v.nbFermantes < v.nbOuvrantes && pDans(kFinDeNombre)) {
            ajoute(U')');
            ++v.nbFermantes;
        }
    } else if (k == U'+') {
        if (pDans(kFinDeNombre)) ajoute(U'+');
    } else if (k == U'-') {
        if (etape <= 1 && p == U'x') out.message = U" utilise des parenthèses";
        if (pDans(U"0123456789²()")) ajoute(U'-');
    } else if (estChiffre(k)) {
        if (pDans(U"+-(x") || (v.longueurNombre < kChiffresMax && estChiffre(p))) {
            ligne.push_back(k);
            ++v.longueurNombre;
        }
    } else if (carres && k == U'²') {
        if (etape >= 3)
            out.message = U" il n'y a pas de carrés ";
        else if (pDans(U"0123456789)"))
            ligne.push_back(U'²'); // the number before it keeps its digit count
    } else if (finDeLigne) {
        if (pDans(kFinDeNombre)) {
            if (v.nbOuvrantes > v.nbFermantes)
                out.message = U" ferme toutes tes parenthèses";
            else if (v.messageAffiche == 0)
                out.verify = true;
            else
                v.messageAffiche = 0;
        }
    } else if (estLettre) {
        if (etape == 0) out.message = aide0;
    }
    return out;
}
