#include "framework/etapes.h"

#include <string>
#include <vector>

#include "framework/clamped.h"
#include "framework/evaluator.h"
#include "framework/tirages.h"

namespace {

// The questions hold no letter.
const EvalOptions sansLettre{};

long long valeur(TextView texte) {
    return evaluate(texte, sansLettre).value;
}

// Decimal digits of the absolute value, without sign.
Text chiffres(long long v) {
    std::string s = std::to_string(v < 0 ? -v : v);
    return Text(s.begin(), s.end());
}

// Every bracket replaced by its value, innermost first, from left to right; a negative value
// is written (-n) and the search goes on after it, so it is never processed again.
Text etapeParentheses(TextView question) {
    Text ligne(question);
    size_t p = 0;
    for (;;) {
        size_t fermante = ligne.find(U')', p);
        if (fermante == Text::npos) break;
        int nbFermantes = 0;
        size_t ouvrante = Text::npos;
        for (size_t j = fermante; j-- > 0;) {
            if (ligne[j] == U')') {
                ++nbFermantes;
            } else if (ligne[j] == U'(') {
                if (nbFermantes == 0) {
                    ouvrante = j;
                    break;
                }
                --nbFermantes;
            }
        }
        if (ouvrante == Text::npos) break; // unbalanced: left as it is
        long long v = valeur(TextView(ligne).substr(ouvrante + 1, fermante - ouvrante - 1));
        Text remplacement = v >= 0 ? chiffres(v) : U"(-" + chiffres(v) + U")";
        ligne.replace(ouvrante, fermante - ouvrante + 1, remplacement);
        p = ouvrante + remplacement.size();
    }
    return ligne;
}

// Each square replaced by its value, first one first. The base runs back to the last "x",
// "+" or "-" not preceded by "("; a bracketed base such as (-3) loses its brackets.
Text etapePuissances(Text ligne) {
    for (;;) {
        size_t carre = ligne.find(U'²');
        if (carre == Text::npos) break;
        size_t debut = 0;
        for (size_t j = carre; j-- > 0;) {
            char32_t c = ligne[j];
            if (c == U'x' || c == U'+' || (c == U'-' && (j == 0 || ligne[j - 1] != U'('))) {
                debut = j + 1;
                break;
            }
        }
        TextView base = TextView(ligne).substr(debut, carre - debut);
        if (base.size() >= 2 && base.front() == U'(' && base.back() == U')') {
            base = base.substr(1, base.size() - 2);
        }
        long long v = valeur(base);
        ligne.replace(debut, carre - debut + 1, chiffres(v * v));
    }
    return ligne;
}

// Brackets dropped and each sign merged with the sign before it: a+(-b) gives a-b,
// a-(-b) gives a+b.
Text fusionneSignes(TextView ligne) {
    Text fusion;
    for (char32_t c : ligne) {
        if (c == U'(' || c == U')') continue;
        bool apresSigne = !fusion.empty() && (fusion.back() == U'+' || fusion.back() == U'-');
        if (c == U'+' && apresSigne) continue;
        if (c == U'-' && apresSigne) {
            if (fusion.back() == U'-') c = U'+';
            fusion.pop_back();
        }
        fusion.push_back(c);
    }
    return fusion;
}

// Each term (cut before "+" and before a "-" not following "x") replaced by its product.
Text etapeProduits(TextView fusion) {
    std::vector<TextView> termes;
    size_t debut = 0;
    for (size_t i = 1; i < fusion.size(); ++i) {
        if (fusion[i] == U'+' || (fusion[i] == U'-' && fusion[i - 1] != U'x')) {
            termes.push_back(fusion.substr(debut, i - debut));
            debut = i;
        }
    }
    termes.push_back(fusion.substr(debut));

    Text ligne;
    for (size_t k = 0; k < termes.size(); ++k) {
        long long t = evaluateProduct(termes[k], sansLettre).value;
        if (t < 0) {
            ligne += U'-';
        } else if (k > 0) {
            ligne += U'+';
        }
        ligne += chiffres(t);
    }
    return ligne;
}

} // namespace

bool aQuatreChiffres(TextView texte) {
    int suite = 0;
    for (char32_t c : texte) {
        suite = (c >= U'0' && c <= U'9') ? suite + 1 : 0;
        if (suite >= 4) return true;
    }
    return false;
}

bool negatif(TextView texte) {
    return valeur(texte) < 0;
}

void construitEtapes(LineQuestion& q, TextView question) {
    if (question.find(U'(') == TextView::npos) q.etapeCourante = 2;
    q.enonce = Text(question);
    q.valeurAttendue = Int16(valeur(question));
    q.etapes[1] = etapeParentheses(question);
    q.etapes[2] = etapePuissances(q.etapes[1]);
    q.etapes[3] = etapeProduits(fusionneSignes(q.etapes[2]));
    q.etapes[4] = (q.valeurAttendue < 0 ? U"-" : U"") + chiffres(q.valeurAttendue);
}

bool tropDeChiffres(const LineQuestion& q) {
    if (q.valeurAttendue <= -1000 || q.valeurAttendue >= 1000) return true;
    if (aQuatreChiffres(q.enonce)) return true;
    for (int k = 1; k <= 4; ++k) {
        if (aQuatreChiffres(q.etapes[k])) return true;
    }
    return false;
}

Text tireLettre(Random& rnd) {
    static constexpr char32_t lettres[] = U"ABCDEFGHJKLMNPRSTUVWXYZ";
    return Text(1, lettres[entierEntre(rnd, 0, 22)]);
}

Text chiffre1a9(Random& rnd) {
    return Text(1, static_cast<char32_t>(entierEntre(rnd, U'1', U'9')));
}

Text chiffre2a9(Random& rnd) {
    return Text(1, static_cast<char32_t>(entierEntre(rnd, U'2', U'9')));
}

Text signeAuHasard(Random& rnd, double p) {
    return tirageProbabilite(rnd, p) ? U"-" : U"+";
}
