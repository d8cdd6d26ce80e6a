#include "programs/quillot/generateurs.h"

#include <cstdlib>
#include <utility>

#include "framework/tirages.h"

namespace quillot {

namespace {

// k ( a L ± b ) and k L ( a L ± b ) share everything but their texts: the letter factor
// squares the letter term and carries the letter into the constant.
QuestionAlgebre developpement(const TirageFacteur& t, bool facteurLettre) {
    QuestionAlgebre q;
    q.lettre = t.lettre;
    const Text L = U" " + t.lettre;
    const int s = t.moins ? -1 : 1;
    const int x = facteurLettre ? 2 : 1; // the letter factor's value at 2
    long long a = t.a;
    long long b = t.b;
    const long long k = t.k;
    Text& facteur = q.morceaux[1];
    facteur = facteurLettre ? coefficient(k) + L : nombre(k);
    const Text terme = coefficient(a) + L;
    const Text produitLettre = facteurLettre ? coefficient(a * k) + L + U" ²" : nombre(a * k) + L;
    const Text produitConstante = facteurLettre ? coefficient(b * k) + L : nombre(b * k);
    q.morceaux[3] = signe(t.moins);
    long long faux = x * (2 * a * k - s * b * k);
    if (t.lettreDabord) {
        q.morceaux[2] = terme;
        q.morceaux[4] = nombre(b);
        q.morceaux[5] = produitLettre;
        q.morceaux[6] = produitConstante;
        b = s * b;
    } else {
        q.morceaux[2] = nombre(b);
        q.morceaux[4] = terme;
        q.morceaux[5] = produitConstante;
        q.morceaux[6] = produitLettre;
        if (s == 1) faux = -faux;
        a = s * a;
    }
    if (facteurLettre) q.morceaux[7] = facteur + U" x" + terme + U" =" + produitLettre;
    q.enonce = facteur + U" (" + q.morceaux[2] + q.morceaux[3] + q.morceaux[4] + U" ) =";
    q.valeurs[0] = static_cast<int>(facteurLettre ? 0 : b * k);
    q.valeurs[1] = static_cast<int>(b * k + a * k);
    q.valeurs[2] = static_cast<int>(x * (b * k + 2 * a * k));
    q.valeurs[3] = static_cast<int>(faux);
    q.nbTermesAttendus = 2;
    return q;
}

// p and q with the inner sign given to the term written second.
std::pair<long long, long long> signes(const Partie& pa) {
    long long p = pa.p;
    long long q = pa.q;
    if (pa.p > 0 && pa.q > 0 && pa.moins) {
        if (pa.lettreDabord)
            q = -q;
        else
            p = -p;
    }
    return {p, q};
}

long long valeurPartie(const Partie& pa, long long p, long long q, long long x) {
    return pa.k * (pa.facteurLettre ? x : 1) * (p * x + q);
}

Text ordonne(const Partie& pa, const Text& lettre, const Text& constante,
             const Text& signeInterne) {
    if (pa.p == 0) return constante;
    if (pa.q == 0) return lettre;
    return pa.lettreDabord ? lettre + signeInterne + constante : constante + signeInterne + lettre;
}

Text enQuestion(const Partie& pa, const Text& L) {
    Text corps = ordonne(pa, coefficient(pa.p) + L, nombre(pa.q), signe(pa.moins));
    if (!pa.parentheses) return corps;
    return coefficient(pa.k) + (pa.facteurLettre ? L : Text()) + U" (" + corps + U" )";
}

// The part multiplied out, with no leading sign; s is the sign the sum gives it.
Text developpe(const Partie& pa, int s, const Text& L) {
    const long long kp = pa.k * pa.p;
    const long long kq = pa.k * pa.q;
    const bool m = pa.facteurLettre;
    const Text lettre = coefficient(kp) + L + (m ? U" ²" : U"");
    const Text constante = (!m || kq > 1 ? nombre(kq) : Text()) + (m ? L : Text());
    return ordonne(pa, lettre, constante, signe(pa.moins != (s < 0)));
}

} // namespace

QuestionAlgebre construitDeveloppementNombre(const TirageFacteur& t) {
    return developpement(t, false);
}

QuestionAlgebre construitDeveloppementMonome(const TirageFacteur& t) {
    return developpement(t, true);
}

QuestionAlgebre construitSomme(const TirageSomme& t) {
    QuestionAlgebre q;
    q.lettre = t.lettre;
    const Text L = U" " + t.lettre;
    const int s = t.soustraction ? -1 : 1;
    const Text operateur = signe(t.soustraction);
    q.enonce = enQuestion(t.premiere, L) + operateur + enQuestion(t.seconde, L);
    q.morceaux[1] = developpe(t.premiere, 1, L) + operateur + developpe(t.seconde, s, L);

    const auto [p, qq] = signes(t.premiere);
    const Partie& seconde = t.seconde;
    const auto [p2, q2] = signes(seconde);
    for (int x = 0; x <= 2; ++x) {
        q.valeurs[x] = static_cast<int>(valeurPartie(t.premiere, p, qq, x) +
                                        s * valeurPartie(seconde, p2, q2, x));
    }
    const long long f2 = valeurPartie(t.premiere, p, qq, 2);
    const long long constanteFausse = s * valeurPartie(seconde, p2, -q2, 2);
    q.valeurs[3] = static_cast<int>(f2 + constanteFausse);
    q.valeurs[4] = static_cast<int>(f2 - s * valeurPartie(seconde, p2, q2, 2));
    q.valeurs[5] = static_cast<int>(f2 - constanteFausse);
    const ReduiteAlgebre r = reduiteDesValeurs(q);
    q.morceaux[2] = r.texte;
    q.nbTermesAttendus = r.termes;
    return q;
}

QuestionAlgebre genereDeveloppementNombre(int score, Random& rnd) {
    rnd.randomize();
    TirageFacteur t;
    t.lettre = tireLettreAlgebre(rnd);
    t.k = entierEntre(rnd, 2, 9);
    if (score > 1) t.a = entierEntre(rnd, 1, 9);
    t.b = entierEntre(rnd, 1, 9);
    t.moins = tirageProbabilite(rnd, 0.5);
    const bool lettreDabord = tirageProbabilite(rnd, 0.5);
    t.lettreDabord = score == 1 || lettreDabord;
    return construitDeveloppementNombre(t);
}

QuestionAlgebre genereDeveloppementMonome(int score, Random& rnd) {
    rnd.randomize();
    TirageFacteur t;
    t.lettre = tireLettreAlgebre(rnd);
    t.k = 1;
    if (score > 2) t.k = entierEntre(rnd, 1, 9);
    if (score > 1) t.a = entierEntre(rnd, 1, 9);
    t.b = entierEntre(rnd, 1, 9);
    t.moins = tirageProbabilite(rnd, 0.5);
    const bool carreDabord = tirageProbabilite(rnd, 0.5);
    t.lettreDabord = score == 1 || carreDabord;
    return construitDeveloppementMonome(t);
}

QuestionAlgebre genereDeveloppeReduit(int score, Random& rnd) {
    rnd.randomize();
    TirageSomme t;
    t.lettre = tireLettreAlgebre(rnd);
    Partie& un = t.premiere;
    un.p = entierEntre(rnd, 0, 9);
    un.q = entierEntre(rnd, 0, 9);
    un.k = un.p == 0 || un.q == 0 ? 1 : entierEntre(rnd, 1, 9);
    un.lettreDabord = tirageProbabilite(rnd, 0.5);
    if (un.p > 0 && un.q > 0) un.moins = tirageProbabilite(rnd, 0.5);
    if (un.p == 0 && un.q == 0) un.q = 1;
    un.parentheses = un.k > 1;

    t.soustraction = tirageProbabilite(rnd, 0.8) && score > 6;
    Partie& deux = t.seconde;
    deux.p = entierEntre(rnd, 1, 9);
    deux.q = entierEntre(rnd, 1, 9);
    if (un.k > 1) deux.q = entierEntre(rnd, 0, 9);
    deux.k = entierEntre(rnd, 2, 9);
    if (deux.q == 0) {
        deux.k = 1;
        t.soustraction = true;
    }
    deux.lettreDabord = tirageProbabilite(rnd, 0.5);
    if (deux.q > 0) deux.moins = tirageProbabilite(rnd, 0.5);
    deux.parentheses = deux.k > 1;
    return construitSomme(t);
}

QuestionAlgebre genereDeveloppeReduitCarres(int score, Random& rnd) {
    rnd.randomize();
    TirageSomme t;
    t.lettre = tireLettreAlgebre(rnd);
    Partie& un = t.premiere;
    un.p = entierEntre(rnd, 1, 9);
    un.q = entierEntre(rnd, 1, 9);
    un.k = entierEntre(rnd, 2, 9);
    un.facteurLettre = entierEntre(rnd, 0, 1) == 1;
    if (un.facteurLettre) un.k = entierEntre(rnd, 1, 9);
    un.lettreDabord = tirageProbabilite(rnd, 0.5);
    un.moins = tirageProbabilite(rnd, 0.5);
    un.parentheses = true;
    if (tirageProbabilite(rnd, 0.2)) {
        // A plain first part: a binomial, a letter term or a constant, without brackets.
        un = Partie{};
        un.p = entierEntre(rnd, 0, 9);
        un.q = entierEntre(rnd, 1, 9);
        if (tirageProbabilite(rnd, 0.3)) un.p = 0;
        if (un.p > 0 && tirageProbabilite(rnd, 0.3)) un.q = 0;
        if (un.q > 0) {
            un.moins = tirageProbabilite(rnd, 0.5);
            un.lettreDabord = tirageProbabilite(rnd, 0.5);
        }
    }

    t.soustraction = tirageProbabilite(rnd, 0.8) && score > 6;
    Partie& deux = t.seconde;
    deux.facteurLettre = !un.facteurLettre || entierEntre(rnd, 0, 1) == 1;
    deux.p = entierEntre(rnd, 1, 9);
    deux.q = entierEntre(rnd, 1, 9);
    deux.k = entierEntre(rnd, 1, 9);
    if (!deux.facteurLettre && deux.k == 1) t.soustraction = true;
    deux.lettreDabord = tirageProbabilite(rnd, 0.5);
    deux.moins = tirageProbabilite(rnd, 0.5);
    deux.parentheses = true;
    return construitSomme(t);
}

} // namespace quillot
