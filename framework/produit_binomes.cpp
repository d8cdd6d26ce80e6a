#include "framework/produit_binomes.h"

#include <utility>

#include "framework/tirages.h"

QuestionAlgebre construitProduitBinomes(const TirageProduit& t) {
    QuestionAlgebre q;
    q.lettre = t.lettre;
    const Text L = U" " + t.lettre;
    long long a = t.a, b = t.b, c = t.c, d = t.d;
    auto& m = q.morceaux;
    m[1] = coefficient(a) + L;
    m[2] = signe(t.moins1);
    m[3] = nombre(b);
    m[4] = coefficient(c) + L;
    m[5] = signe(t.moins2);
    m[6] = nombre(d);
    m[7] = coefficient(a * c) + L + U" ²";
    m[8] = coefficient(a * d) + L;
    m[9] = coefficient(c * b) + L;
    m[10] = nombre(b * d);
    m[12] = m[1] + U" x" + m[4] + U" =" + m[7];
    q.signeConstante = signe(t.moins1 != t.moins2);
    const int s1 = t.moins1 ? -1 : 1;
    const int s2 = t.moins2 ? -1 : 1;
    // The sign goes to the term written second; the products follow the written order.
    switch (t.mode) {
    case 2:
        a *= s1;
        d *= s2;
        std::swap(m[1], m[3]);
        std::swap(m[7], m[9]);
        std::swap(m[8], m[10]);
        break;
    case 3:
        b *= s1;
        c *= s2;
        std::swap(m[4], m[6]);
        std::swap(m[7], m[8]);
        std::swap(m[9], m[10]);
        break;
    case 4:
        a *= s1;
        c *= s2;
        std::swap(m[1], m[3]);
        std::swap(m[4], m[6]);
        std::swap(m[7], m[10]);
        std::swap(m[8], m[9]);
        break;
    default:
        b *= s1;
        d *= s2;
        break;
    }
    q.enonce = U" (" + m[1] + m[2] + m[3] + U") (" + m[4] + m[5] + m[6] + U" ) =";
    auto v = [&](long long x) { return static_cast<int>(x); };
    q.valeurs[0] = v(b * d);
    q.valeurs[1] = v((a + b) * (c + d));
    q.valeurs[2] = v((2 * a + b) * (2 * c + d));
    q.valeurs[3] = v(4 * a * c - 2 * a * d + 2 * b * c + b * d);
    q.valeurs[4] = v(4 * a * c + 2 * a * d - 2 * b * c + b * d);
    q.valeurs[5] = v(4 * a * c + 2 * a * d + 2 * b * c - b * d);
    q.valeurs[6] = v(-4 * a * c + 2 * a * d + 2 * b * c + b * d);
    // The square term and the constant are never 0, so the reduced line of the values is
    // the one written from a·c, a·d + b·c and b·d.
    const ReduiteAlgebre r = reduiteDesValeurs(q);
    m[11] = r.texte;
    q.nbTermesAttendus = r.termes;
    return q;
}

QuestionAlgebre genereProduitBinomes(int score, Random& rnd) {
    rnd.randomize();
    TirageProduit t;
    t.lettre = tireLettreAlgebre(rnd);
    t.b = entierEntre(rnd, 1, 9);
    t.d = entierEntre(rnd, 1, 9);
    if (score > 1) {
        t.a = entierEntre(rnd, 1, 9);
        t.c = entierEntre(rnd, 1, 9);
    }
    if (score > 2) {
        t.moins1 = tirageProbabilite(rnd, 0.5);
        t.moins2 = tirageProbabilite(rnd, 0.5);
    }
    t.mode = entierEntre(rnd, 1, 4);
    if (score < 4) t.mode = 1;
    return construitProduitBinomes(t);
}
