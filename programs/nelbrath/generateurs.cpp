#include "programs/nelbrath/generateurs.h"

#include <cstdlib>

#include "framework/tirages.h"

namespace nelbrath {

namespace {

int valeur(long long n) {
    return static_cast<int>(n);
}

// One part, built: its texts, its signed a, b, c, d and its values.
struct Partie {
    Text question;
    Text developpe;
    long long A = 0, B = 0, C = 0, D = 1;
    bool termeCarre = false; // B + A L ²: its value at 2 is B + 4A
    bool identite = false;
    bool carre = false; // its expanded text holds a "²"

    long long en(long long k) const {
        if (termeCarre) return B + A * k * k;
        return (A * k + B) * (C * k + D);
    }
};

Partie construitPartie(const PartieTiree& p, const Text& L) {
    long long a = p.a, b = p.b, c = p.c, d = p.d;
    const int s1 = p.moins1 ? -1 : 1;
    int s2 = p.moins2 ? -1 : 1;
    bool lettreDabord = p.lettreDabord;
    Partie r;
    switch (p.genre) {
    case GenrePartie::TermeCarre:
        lettreDabord = false;
        r.termeCarre = true;
        [[fallthrough]];
    case GenrePartie::Binome:
        c = 0;
        d = 1;
        break;
    case GenrePartie::Multiple:
        c = 0;
        break;
    case GenrePartie::Monome:
        d = 0;
        break;
    case GenrePartie::Carre:
        r.identite = true;
        break;
    case GenrePartie::SommeDifference:
        c = a;
        d = b;
        s2 = -s1;
        r.identite = true;
        break;
    case GenrePartie::Produit:
    case GenrePartie::ProduitRenverse:
        // Equal binomials would make a square of a product.
        if (a == c && b == d) d = d > 1 ? d - 1 : 1;
        break;
    }
    r.carre = p.genre != GenrePartie::Binome && p.genre != GenrePartie::Multiple;

    Text m1 = coefficient(a) + L;
    const Text m2 = signe(s1 < 0);
    Text m3 = nombre(b);
    const Text m4 = coefficient(c) + L;
    const Text m5 = signe(s2 < 0);
    const Text m6 = nombre(d);
    const Text m7 = coefficient(a * c) + L + U" ²";
    const Text m8 = coefficient(a * d) + L;
    const Text m9 = coefficient(c * b) + L;
    const Text m10 = nombre(b * d);
    const Text m11 = signe(s1 != s2);

    r.A = a;
    r.B = b;
    if (lettreDabord) {
        r.B = s1 * b;
    } else {
        r.A = s1 * a;
        m3 = m1;
        m1 = nombre(b);
    }
    r.C = c;
    r.D = d;
    const Text binome = m1 + m2 + m3;
    const Text carreA = coefficient(a * a) + L + U" ²";
    switch (p.genre) {
    case GenrePartie::Binome:
        r.question = binome;
        r.developpe = binome;
        break;
    case GenrePartie::Multiple:
        r.question = nombre(d) + U" (" + binome + U" )";
        r.developpe = lettreDabord ? nombre(a * d) + L + m2 + nombre(b * d)
                                   : nombre(b * d) + m2 + nombre(a * d) + L;
        break;
    case GenrePartie::Monome:
        r.question = coefficient(c) + L + U" (" + binome + U" )";
        r.developpe = lettreDabord ? m7 + m2 + nombre(c * b) + L : nombre(c * b) + L + m2 + m7;
        break;
    case GenrePartie::TermeCarre:
        r.developpe = binome + U" ²";
        r.question = U" (" + r.developpe + U" )";
        break;
    case GenrePartie::Carre: {
        r.C = r.A;
        r.D = r.B;
        r.question = U" (" + binome + U" ) ²";
        const Text milieu = m2 + nombre(2 * a * b) + L + U" +";
        r.developpe =
            lettreDabord ? carreA + milieu + nombre(b * b) : nombre(b * b) + milieu + carreA;
        break;
    }
    case GenrePartie::SommeDifference:
        if (lettreDabord)
            r.D = s2 * d;
        else
            r.C = s2 * c;
        r.question = U" (" + binome + U" ) (" + m1 + m5 + m3 + U" )";
        r.developpe =
            lettreDabord ? carreA + U" -" + nombre(b * b) : nombre(b * b) + U" -" + carreA;
        break;
    case GenrePartie::Produit:
        r.D = s2 * d;
        r.question = U" (" + binome + U" ) (" + m4 + m5 + m6 + U" )";
        r.developpe =
            lettreDabord ? m7 + m5 + m8 + m2 + m9 + m11 + m10 : m9 + m5 + m10 + m2 + m7 + m11 + m8;
        break;
    case GenrePartie::ProduitRenverse:
        r.C = s2 * c;
        r.question = U" (" + binome + U" ) (" + m6 + m5 + m4 + U" )";
        r.developpe =
            lettreDabord ? m8 + m5 + m7 + m2 + m10 + m11 + m9 : m10 + m5 + m9 + m2 + m8 + m11 + m7;
        break;
    }
    return r;
}

// Signs of 4AC, 2AD, 2BC and BD in the twelve wrong values.
constexpr int signesFaux[12][4] = {
    {1, -1, -1, -1}, {-1, 1, -1, -1}, {-1, -1, 1, -1}, {-1, -1, -1, 1},
    {-1, 1, 1, 1},   {1, -1, 1, 1},   {1, 1, -1, 1},   {1, 1, 1, -1},
    {1, -1, -1, 1},  {-1, 1, 1, -1},  {1, -1, -1, 1},  {1, -1, -1, 1},
};

// The reduced line and its number of terms, read off the values at 0, 1 and 2.
void reduit(QuestionAlgebre& q) {
    const long long y0 = q.valeurs[0], y1 = q.valeurs[1], y2 = q.valeurs[2];
    const long long alpha = (y2 - 2 * y1 + y0) / 2;
    const long long beta = (4 * y1 - 3 * y0 - y2) / 2;
    const long long gamma = y0;
    const Text L = U" " + q.lettre;
    Text& t = q.morceaux[2];
    t.clear();
    if (alpha != 0) t = (alpha < 0 ? U" -" : U"") + coefficient(std::llabs(alpha)) + L + U" ²";
    if (beta > 0 && alpha != 0) t += U" +";
    if (beta < 0) t += U" -";
    if (beta != 0) t += coefficient(std::llabs(beta)) + L;
    if (gamma > 0) t += (alpha != 0 || beta != 0 ? U" +" : U"") + nombre(gamma);
    if (gamma < 0) t += U" -" + nombre(-gamma);
    if (alpha == 0 && beta == 0 && gamma == 0) t = U" 0";
    q.nbTermesAttendus = (alpha != 0) + (beta != 0) + (gamma != 0);
    if (q.nbTermesAttendus == 0) q.nbTermesAttendus = 1;
}

// The part's kind by its number, in the first part's numbering or the second's (which has no
// plain binomial and one square term fewer).
GenrePartie genreDeRang(int r, bool premiere) {
    // The last number of each kind, in the order of the enumeration.
    static constexpr int finPremiere[] = {1, 2, 3, 6, 13, 16, 18, 20};
    static constexpr int finSeconde[] = {0, 1, 2, 5, 13, 16, 18, 20};
    const int* fin = premiere ? finPremiere : finSeconde;
    int g = 0;
    while (r > fin[g])
        ++g;
    return static_cast<GenrePartie>(g);
}

// a, b, c, d, the two signs, then the kind and its own draws. Returns the kind's number.
int tirePartie(PartieTiree& p, int score, bool premiere, int rangPremiere, Random& rnd) {
    p.a = entierEntre(rnd, 1, 9);
    p.b = entierEntre(rnd, 1, 9);
    p.c = entierEntre(rnd, 1, 9);
    p.d = entierEntre(rnd, 1, 9);
    if (score < 5) p.a = 1;
    if (premiere && score < 3) p.c = 1;
    p.moins1 = !tirageProbabilite(rnd, 0.5);
    p.moins2 = !tirageProbabilite(rnd, 0.5);
    int r = 0;
    if (premiere)
        r = entierEntre(rnd, 1, 20);
    else if (rangPremiere <= 6)
        r = entierEntre(rnd, 7, 20);
    else if (rangPremiere <= 16)
        r = entierEntre(rnd, 1, 20);
    else
        r = entierEntre(rnd, 1, 16);
    p.genre = genreDeRang(r, premiere);
    if (p.genre == GenrePartie::Multiple) p.d = entierEntre(rnd, 2, 9);
    if (p.genre == GenrePartie::Monome) p.c = entierEntre(rnd, 1, 9);
    // b ± a L ² is always written constant first, without a draw.
    p.lettreDabord = p.genre != GenrePartie::TermeCarre && tirageProbabilite(rnd, 0.5);
    return r;
}

} // namespace

TirageIdentite tireIdentite(int score, Random& rnd) {
    rnd.randomize();
    TirageIdentite t;
    t.lettre = tireLettreAlgebre(rnd);
    auto tireSigne = [&rnd] { return entierEntre(rnd, 0, 1) == 0; };
    switch (score) {
    case 0:
        break;
    case 1:
        t.moins = true;
        break;
    case 2:
        t.typeIdentite = 2;
        t.moins = tireSigne();
        break;
    case 3:
    case 4:
        t.typeIdentite = score == 3 ? 1 : 2;
        t.a = entierEntre(rnd, 2, 9);
        t.b = entierEntre(rnd, 1, 9);
        if (score == 4) t.moins = tireSigne();
        break;
    default:
        t.typeIdentite = entierEntre(rnd, 1, 2);
        t.a = entierEntre(rnd, 1, 9);
        t.b = entierEntre(rnd, 1, 9);
        t.moins = tireSigne();
        break;
    }
    t.lettreDabord = tirageProbabilite(rnd, 0.5);
    return t;
}

QuestionIdentite construitIdentite(const TirageIdentite& t) {
    QuestionIdentite r;
    r.typeIdentite = t.typeIdentite;
    QuestionAlgebre& q = r.question;
    q.lettre = t.lettre;
    const Text L = U" " + t.lettre;
    const bool carre = t.typeIdentite == 1;
    const long long a = t.a, b = t.b;
    const int s1 = t.moins ? -1 : 1;
    const int s2 = carre ? s1 : -s1;
    auto& m = q.morceaux;
    m[1] = coefficient(a) + L;
    m[2] = signe(s1 < 0);
    m[3] = nombre(b);
    m[4] = signe(s2 < 0);
    m[5] = coefficient(a * a) + L + U" ²";
    m[8] = nombre(b * b);
    if (carre) {
        m[6] = m[2] + nombre(2 * a * b) + L;
        m[7] = U" +";
    } else {
        m[7] = U" -";
    }
    // A written coefficient is squared with its letter.
    const Text termeLettre = a > 1 ? U"(" + m[1] + U")" : m[1];
    long long p = a, c = s1 * b; // the first factor is p L + c
    long long u = 2 * a, v = s1 * b;
    if (t.lettreDabord) {
        m[11] = termeLettre;
        m[12] = m[3];
    } else {
        m[12] = termeLettre;
        m[11] = m[3];
        m[3] = m[1];
        m[1] = nombre(b);
        m[8] = m[5];
        m[5] = nombre(b * b);
        p = s1 * a;
        c = b;
        u = b;
        v = 2 * s1 * a;
    }
    const Text facteur = U" (" + m[1] + m[2] + m[3] + U" )";
    if (carre) {
        q.nbTermesAttendus = 3;
        q.enonce = facteur + U" ²";
        m[9] = U" (  A " + m[2] + U"  B  ) ²  ";
        m[10] = U"=   A ² " + m[2] + U"  2 A B  +  B ² ";
    } else {
        q.nbTermesAttendus = 2;
        q.enonce = facteur + U" (" + m[1] + m[4] + m[3] + U" )";
        m[9] = U" (  A " + m[2] + U"  B  ) (  A " + m[4] + U"  B  )  ";
        m[10] = U"=   A ²  -  B ² ";
    }
    for (long long k = 0; k <= 2; ++k) {
        const long long premier = p * k + c;
        // The second factor reverses the sign of the term written second.
        const long long second = carre ? premier : t.lettreDabord ? p * k - c : c - p * k;
        q.valeurs[k] = valeur(premier * second);
    }
    if (carre) {
        q.valeurs[3] = valeur(u * u - v * v);
        q.valeurs[4] = valeur(u * u + v * v);
    } else {
        q.valeurs[3] = valeur((u + v) * (u + v));
        q.valeurs[5] = valeur(u * u + v * v);
    }
    return r;
}

QuestionIdentite genereIdentite(int score, Random& rnd) {
    return construitIdentite(tireIdentite(score, rnd));
}

TirageCasGeneral tireCasGeneral(int score, Random& rnd) {
    rnd.randomize();
    TirageCasGeneral t;
    t.lettre = tireLettreAlgebre(rnd);
    const int r1 = tirePartie(t.premiere, score, true, 0, rnd);
    // Drawn at every score, so that the draws after it do not depend on the score.
    const bool moins = tirageProbabilite(rnd, 0.6);
    t.soustraction = score >= 3 && moins;
    tirePartie(t.seconde, score, false, r1, rnd);
    return t;
}

QuestionCasGeneral construitCasGeneral(const TirageCasGeneral& t) {
    QuestionCasGeneral r;
    QuestionAlgebre& q = r.question;
    q.lettre = t.lettre;
    const Text L = U" " + t.lettre;
    const Partie un = construitPartie(t.premiere, L);
    const Partie deux = construitPartie(t.seconde, L);
    const long long S = t.soustraction ? -1 : 1;
    r.signeEntreParties = signe(t.soustraction);
    r.contientIdentite = un.identite || deux.identite;
    q.enonce = un.question + r.signeEntreParties + deux.question;
    q.morceaux[1] =
        U" (" + un.developpe + U" )" + r.signeEntreParties + U" (" + deux.developpe + U" )";
    for (int k = 0; k <= 2; ++k)
        q.valeurs[k] = valeur(un.en(k) + S * deux.en(k));

    const long long P = un.en(2);
    const long long termes[4] = {4 * deux.A * deux.C, 2 * deux.A * deux.D, 2 * deux.B * deux.C,
                                 deux.B * deux.D};
    for (int n = 0; n < 12; ++n) {
        long long somme = 0;
        for (int i = 0; i < 4; ++i)
            somme += signesFaux[n][i] * termes[i];
        q.valeurs[3 + n] = valeur(P + S * somme);
    }
    reduit(q);
    q.nbCarresAttendus = un.carre + deux.carre;
    return r;
}

QuestionCasGeneral genereCasGeneral(int score, Random& rnd) {
    // Each draw reseeds by mixing the clock into the state, so the loop ends even on a clock
    // that does not move.
    return tireTantQue([&] { return construitCasGeneral(tireCasGeneral(score, rnd)); },
                       [](const QuestionCasGeneral& q) {
                           return q.question.morceaux[1].size() > longueurMaxDeveloppe;
                       });
}

} // namespace nelbrath
