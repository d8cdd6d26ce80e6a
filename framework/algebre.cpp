#include "framework/algebre.h"

#include "framework/evaluator.h"

namespace {

constexpr char32_t kBackspace = U'\b';
constexpr char32_t kEnter = U'\r';

bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool contient(TextView set, char32_t c) {
    return c != U'\0' && set.find(c) != TextView::npos;
}

// The typed characters of a line kept with a blank after each.
Text caracteres(const Text& ligne) {
    Text t;
    for (size_t i = 0; i < ligne.size(); i += 2)
        t += ligne[i];
    return t;
}

int chiffresFinaux(const Text& typed) {
    int n = 0;
    for (auto it = typed.rbegin(); it != typed.rend() && n < kChiffresMax && estChiffre(*it); ++it)
        ++n;
    return n;
}

} // namespace

EditorOutcome editeLigneAlgebre(VariablesHead& v, const ReglesEditeurAlgebre& r) {
    EditorOutcome out;
    const char32_t k = v.touche.size() == 1 ? v.touche[0] : U'\0';
    const bool finDeLigne = k == kEnter || k == U'=';
    const bool estLettre = !v.touche.empty() && v.touche == v.lettre;
    const Text typed = caracteres(v.reponse);
    const bool vide = typed.empty();
    const char32_t p = vide ? U'\0' : typed.back();
    const bool pLettre = !vide && Text(1, p) == v.lettre;
    const bool pChiffre = estChiffre(p);
    // "Previous character in the set": an empty line passes when debut says so.
    auto apres = [&](TextView set, bool lettre, bool debut) {
        return vide ? debut : (contient(set, p) || (lettre && pLettre));
    };
    auto ajoute = [&](char32_t c) {
        v.reponse += c;
        v.reponse += U' ';
    };

    if (k != kEnter) v.messageAffiche = 0;
    out.redraw = !finDeLigne;
    if (vide && !(estChiffre(k) || k == U'-' || k == U'(' || estLettre)) return out;
    if (static_cast<int>(v.reponse.size()) >= r.longueurMax && k != kBackspace && !finDeLigne)
        return out;

    // A term can end on these (the letter too); "²" and ")" only occur where the rules allow.
    const TextView finDeTerme = U"0123456789)²";
    if (estLettre) {
        if (apres(U"0123456789+-()", false, true)) {
            ajoute(k);
            v.longueurNombre = 0;
        }
    } else if (k == U'x' || k == U'*') {
        out.message = r.messageMultiplie;
    } else if (k == kBackspace) {
        if (p == U')') --v.nbFermantes;
        if (p == U'(') --v.nbOuvrantes;
        v.reponse.resize(v.reponse.size() - 2);
        v.longueurNombre = chiffresFinaux(caracteres(v.reponse));
    } else if (k == U'(') {
        if (!r.parentheses) {
            out.message = r.messageParenthese;
        } else if (p != U'²') {
            ajoute(k);
            v.longueurNombre = 0;
            ++v.nbOuvrantes;
        }
    } else if (k == U')') {
        if (apres(finDeTerme, true, false) && v.nbOuvrantes > v.nbFermantes) {
            ajoute(k);
            ++v.nbFermantes;
            v.longueurNombre = 0;
        }
    } else if (k == U'-' && !r.messageSignes.empty() && (p == U'+' || p == U'-')) {
        out.message = r.messageSignes;
    } else if (k == U'+' || k == U'-') {
        if (apres(finDeTerme, true, false) || (k == U'-' && (vide || p == U'('))) {
            ajoute(k);
            v.longueurNombre = 0;
        }
    } else if (estChiffre(k)) {
        if ((pChiffre && v.longueurNombre < kChiffresMax) || apres(U"+-(", false, true)) {
            ajoute(k);
            v.longueurNombre = v.longueurNombre + 1;
        }
        if (pLettre && r.messageLettreChiffre) {
            const Text chiffre(1, k);
            out.message = U" On n'écrit pas   " + v.lettre + U" " + chiffre + U" , mais   " +
                          chiffre + U" " + v.lettre;
        }
    } else if (k == U'²') {
        if (r.carre && (pLettre || p == U')')) ajoute(k);
    } else if (finDeLigne) {
        if (v.messageAffiche == 1) {
            v.messageAffiche = 0;
        } else if (apres(finDeTerme, true, false)) {
            if (v.nbOuvrantes > v.nbFermantes)
                out.message = Text(kMessageFermeParentheses);
            else
                out.verify = true;
        }
    }
    return out;
}

Text expressionAlgebre(TextView ligne, TextView lettre) {
    Text e;
    for (char32_t c : ligne)
        if (c != U' ') e += c;
    if (!e.empty() && e.back() == U'=') e.pop_back();
    Text out;
    for (char32_t c : e) {
        if (!out.empty()) {
            const char32_t p = out.back();
            const bool chiffre = estChiffre(p);
            const bool estLettre = Text(1, p) == lettre;
            if (Text(1, c) == lettre && (chiffre || p == U')')) out += U'x';
            if (c == U'(' && (chiffre || p == U')' || estLettre)) out += U'x';
        }
        out += c;
    }
    return out;
}

ControleValeurs controleValeurs(AlgebraVariables& v) {
    ControleValeurs c;
    v.expression = expressionAlgebre(v.reponse, v.lettre);
    for (int x = 0; x <= 2; ++x) {
        v.valeurLettre = x;
        evalueExpression(v, EvalInput::CopyIn, ZeroRule::Algebra);
        c.horsLimites = c.horsLimites || v.horsLimites;
        if (v.horsLimites || static_cast<long long>(v.resultat) != v.valeurs[x]) ++c.fausses;
    }
    return c;
}
