#include "framework/question_algebre.h"

#include <cstdlib>

ReduiteAlgebre reduiteDesValeurs(const QuestionAlgebre& q) {
    const long long c = q.valeurs[0];
    const long long d = q.valeurs[1] - c;
    const long long e = q.valeurs[2] - q.valeurs[1] - d;
    const long long carre = e / 2;
    const long long b = (2 * d - e) / 2;
    const Text L = U" " + q.lettre;
    ReduiteAlgebre r;
    if (carre != 0) {
        if (carre < 0) r.texte += U" -";
        r.texte += coefficient(std::llabs(carre)) + L + U" ²";
        ++r.termes;
    }
    if (b != 0) {
        if (b < 0) r.texte += U" -";
        if (b > 0 && r.termes > 0) r.texte += U" +";
        r.texte += coefficient(std::llabs(b)) + L;
        ++r.termes;
    }
    if (c < 0) r.texte += U" -" + num::signedText(static_cast<double>(-c));
    if (c > 0) r.texte += (r.termes > 0 ? U" +" : U"") + num::signedText(static_cast<double>(c));
    if (c != 0) ++r.termes;
    if (r.termes == 0) return {U" 0", 1};
    return r;
}
