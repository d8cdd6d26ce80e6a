#include "programs/tuvasil/generateurs.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "framework/tirages.h"

namespace tuvasil {

namespace {

Text tireLettre(const TirageAleatoire& r) {
    return Text(1,
                lettresAlgebre[entierEntre(r(), 0, static_cast<int>(lettresAlgebre.size()) - 1)]);
}

bool commencePar(const Text& t, TextView debut) {
    return t.compare(0, debut.size(), debut) == 0;
}

// Drops a leading " +": the first term of a line carries no plus sign.
bool retirePlus(Text& t) {
    if (!commencePar(t, U" +")) return false;
    t.erase(0, 2);
    return true;
}

// c L, or the letter alone for c = 1 (L with its blank).
Text termeLettre(long long c, const Text& L) {
    return coefficient(c) + L;
}

void metValeurs(QuestionAlgebre& q, long long v0, long long v1, long long v2) {
    q.valeurs[0] = static_cast<int>(v0);
    q.valeurs[1] = static_cast<int>(v1);
    q.valeurs[2] = static_cast<int>(v2);
}

// The reduced line B L + C of the like terms, read off the values at 0 and 1.
void reduitTermesSemblables(QuestionAlgebre& q) {
    const long long c = q.valeurs[0];
    const long long b = q.valeurs[1] - c;
    const Text L = U" " + q.lettre;
    Text& t = q.morceaux[9];
    t.clear();
    q.nbTermesAttendus = (c != 0) + (b != 0);
    if (b < 0) t += U" -";
    if (b != 0) t += termeLettre(std::llabs(b), L);
    if (c > 0) t += (b != 0 ? U" +" : U"") + nombre(c);
    if (c < 0) t += U" -" + nombre(-c);
    if (b == 0 && c == 0) {
        t = U" 0";
        q.nbTermesAttendus = 1;
    }
}

// Three pieces per term, in the order: asked, written out, final. The first term drawn by k
// comes first, then j and the other one.
struct TroisTermes {
    std::array<Text, 4> q, i, f; // index 1 to 3
};

void melange(TroisTermes& t, const TirageAleatoire& r, Text& enonce, Text& developpe, Text& final) {
    const long long k = entierEntre(r(), 1, 3);
    enonce = t.q[k];
    t.q[k] = t.q[1];
    developpe = t.i[k];
    t.i[k] = t.i[1];
    final = t.f[k];
    t.f[k] = t.f[1];
    const long long j = entierEntre(r(), 2, 3);
    enonce += t.q[j] + t.q[5 - j];
    developpe += t.i[j] + t.i[5 - j];
    final += t.f[j] + t.f[5 - j];
}

const Text indiceParDefaut = U"                  tu as le droit à un autre essai ";
const Text blancs25(25, U' ');

// Kinds 6 and 7: ± n x m L ± c, and perhaps ± L x 0.
void produitPlusConstante(QuestionAlgebre& q, const TirageAleatoire& r) {
    const Text L = U" " + q.lettre;
    q.nbTermesAttendus = 2;
    TroisTermes t;
    long long n = entierEntre(r(), 2, 9);
    long long m = entierEntre(r(), 2, 9);
    t.f[1] = nombre(n * m) + L;
    Text a = nombre(n);
    if (tirageProbabilite(r(), 0.5)) {
        a = U" ( -" + nombre(n) + U" )";
        n = -n;
    }
    Text b = nombre(m) + L;
    if (tirageProbabilite(r(), 0.5)) {
        b = U" ( -" + nombre(m) + L + U" )";
        m = -m;
    }
    if (tirageProbabilite(r(), 0.5)) {
        t.q[1] = a + U" x" + b;
        t.i[1] = nombre(std::llabs(n)) + U" x" + nombre(std::llabs(m)) + U" x" + L;
    } else {
        t.q[1] = b + U" x" + a;
        t.i[1] = nombre(std::llabs(m)) + U" x" + nombre(std::llabs(n)) + U" x" + L;
    }
    t.q[1] = U" +" + t.q[1];
    const long long produit = n * m;
    t.f[1] = signe(produit < 0) + t.f[1];
    if (produit < 0) t.i[1] = U" -" + t.i[1];
    t.i[1] = U" + (" + t.i[1] + U" )";

    long long c = entierEntre(r(), 1, 9);
    t.f[2] = nombre(c);
    if (tirageProbabilite(r(), 0.4)) {
        t.q[2] = U" -" + nombre(c);
        c = -c;
        if (tirageProbabilite(r(), 0.4)) {
            if (tirageProbabilite(r(), 0.5)) {
                t.q[2] = U" - (" + t.q[2] + U" )";
                c = -c;
            } else {
                t.q[2] = U" + (" + t.q[2] + U" )";
            }
        }
    } else {
        t.q[2] = U" +" + nombre(c);
    }
    t.f[2] = signe(c < 0) + t.f[2];
    t.i[2] = t.q[2];

    if (tirageProbabilite(r(), 0.4)) {
        const Text s = signe(tirageProbabilite(r(), 0.5));
        t.q[3] = s + L + U" x 0";
        t.i[3] = s + U" 0";
    }
    melange(t, r, q.enonce, q.morceaux[10], q.morceaux[11]);
    // The written-out line starts with the same sign as the question.
    if (retirePlus(q.enonce)) q.morceaux[10].erase(0, 2);
    retirePlus(q.morceaux[11]);
    metValeurs(q, c, produit + c, 2 * produit + c);
}

// Kinds 8 and 9: two terms worth + L or - L each, written in several ways, and from 8 points
// perhaps ± L x 0.
void sommeDeLettres(QuestionAlgebre& q, int score, const TirageAleatoire& r) {
    const Text L = U" " + q.lettre;
    TroisTermes t;
    long long somme = 0;
    for (int i = 1; i <= 2; ++i) {
        if (tirageProbabilite(r(), 0.6)) {
            --somme;
            t.i[i] = U" -" + L;
            const Text ecritures[] = {U" -" + L, U" - 1" + L, U" -" + L + U" x 1",
                                      U" +" + L + U" x ( - 1 )"};
            t.q[i] = ecritures[entierEntre(r(), 0, 3)];
        } else {
            ++somme;
            t.i[i] = U" +" + L;
            const Text ecritures[] = {U" +" + L, U" + 1" + L, U" +" + L + U" x 1"};
            t.q[i] = ecritures[entierEntre(r(), 0, 2)];
        }
    }
    const bool zero = tirageProbabilite(r(), 0.4);
    if (score > 7 && zero) {
        const Text s = signe(tirageProbabilite(r(), 0.5));
        t.q[3] = s + L + U" x 0";
        t.i[3] = s + U" 0";
    }
    Text sansFinal; // the answer is read off the values below
    melange(t, r, q.enonce, q.morceaux[10], sansFinal);
    retirePlus(q.enonce);
    retirePlus(q.morceaux[10]);
    metValeurs(q, 0, somme, 2 * somme);
    q.morceaux[11] = somme > 0 ? U" 2" + L : somme < 0 ? U" - 2" + L : U" 0";
}

} // namespace

QuestionAlgebre construitParentheses(int score, const TirageAleatoire& r) {
    QuestionAlgebre q;
    q.lettre = tireLettre(r);
    const Text L = U" " + q.lettre;
    long long a = entierEntre(r(), 1, 9);
    long long b = entierEntre(r(), 1, 9);
    long long c = entierEntre(r(), 1, 9);
    long long d = entierEntre(r(), 1, 9);
    auto& m = q.morceaux;
    const int s1 = tirageProbabilite(r(), 0.5) ? -1 : 1;
    m[2] = signe(s1 < 0);
    const bool plus = tirageProbabilite(r(), 0.5); // drawn at every score
    const int s2 = score > 2 && plus ? 1 : -1;
    m[4] = signe(s2 < 0);
    const int s3 = tirageProbabilite(r(), 0.5) ? -1 : 1;
    m[6] = signe(s3 < 0);
    // The sign of the second bracket's last term once the brackets are gone.
    m[8] = signe(s3 != s2);
    m[1] = termeLettre(a, L);
    m[3] = nombre(b);
    m[5] = termeLettre(c, L);
    m[7] = nombre(d);
    // The inner sign goes to the term written second.
    const long long mode = entierEntre(r(), 1, 4);
    if (mode == 1 || mode == 3) {
        b *= s1;
    } else {
        a *= s1;
        std::swap(m[1], m[3]);
    }
    if (mode == 1 || mode == 2) {
        d *= s3;
    } else {
        c *= s3;
        std::swap(m[5], m[7]);
    }
    q.enonce = U" (" + m[1] + m[2] + m[3] + U")" + m[4] + U" (" + m[5] + m[6] + m[7] + U" ) =";
    m[9] = m[1] + m[2] + m[3] + m[4] + m[5] + m[8] + m[7];
    metValeurs(q, b + s2 * d, (b + a) + s2 * (d + c), (b + 2 * a) + s2 * (d + 2 * c));
    q.valeurs[3] = static_cast<int>((b + 2 * a) + s2 * (2 * c - d));
    q.valeurs[4] = static_cast<int>((b + 2 * a) + s2 * (d - 2 * c));
    q.valeurs[5] = static_cast<int>((b + 2 * a) - s2 * (2 * c + d));

    const long long a2 = a + s2 * c;
    const long long b2 = b + s2 * d;
    Text& reduite = m[10];
    q.nbTermesAttendus = (a2 != 0) + (b2 != 0);
    if (a2 != 0) reduite = (a2 < 0 ? U" -" : U"") + termeLettre(std::llabs(a2), L);
    if (b2 < 0) reduite += U" -";
    if (b2 > 0 && a2 != 0) reduite += U" +";
    if (b2 != 0) reduite += nombre(std::llabs(b2));
    if (q.nbTermesAttendus == 0) {
        q.nbTermesAttendus = 1;
        reduite = U" 0";
    }
    return q;
}

QuestionAlgebre genereParentheses(int score, Random& rnd) {
    rnd.randomize();
    return construitParentheses(score, [&rnd] { return rnd.next(); });
}

QuestionAlgebre construitTermesSemblables(int score, const TirageAleatoire& r) {
    QuestionAlgebre q;
    q.lettre = tireLettre(r);
    const Text L = U" " + q.lettre;
    auto& m = q.morceaux;
    // The coefficient sum of the hint.
    auto somme = [](const Text& gauche, long long total) {
        return gauche + U" = " + nombre(total);
    };
    long long lettre = 0; // the letter coefficient of the question; the constant is 0
    switch (score) {
    case 0: {
        const long long c1 = entierEntre(r(), 2, 9);
        const long long c2 = entierEntre(r(), 3, 9);
        lettre = c1 + c2;
        q.enonce = termeLettre(c1, L) + U" +" + termeLettre(c2, L);
        m[7] = somme(nombre(c1) + U" +" + nombre(c2), lettre);
        break;
    }
    case 1: {
        const long long c1 = entierEntre(r(), 2, 9);
        lettre = c1 + 1;
        q.enonce = termeLettre(c1, L) + U" +" + L;
        m[7] = somme(nombre(c1) + U" + 1", lettre);
        m[8] = termeLettre(c1, L) + U" + 1" + L;
        break;
    }
    case 2: {
        const long long c1 = entierEntre(r(), 3, 9);
        const long long c2 = entierEntre(r(), 1, c1 - 1);
        lettre = c1 - c2;
        q.enonce = termeLettre(c1, L) + U" -" + termeLettre(c2, L);
        m[7] = somme(nombre(c1) + U" -" + nombre(c2), lettre);
        if (c2 == 1) m[8] = termeLettre(c1, L) + U" - 1" + L;
        break;
    }
    case 3: {
        const long long c2 = entierEntre(r(), 2, 9);
        const long long c1 = entierEntre(r(), 1, c2 - 1);
        lettre = c1 - c2;
        q.enonce = termeLettre(c1, L) + U" -" + termeLettre(c2, L);
        m[7] = somme(nombre(c1) + U" -" + nombre(c2), lettre);
        if (c1 == 1) m[8] = U" 1" + L + U" -" + termeLettre(c2, L);
        break;
    }
    case 4:
    case 5: {
        // The sign of the second term is drawn at both turns; the second draw counts.
        const long long c1 = entierEntre(r(), 1, 9);
        r();
        const long long c2 = entierEntre(r(), 1, 9);
        const bool moins = entierEntre(r(), 0, 1) == 0;
        lettre = (moins ? -c2 : c2) - c1;
        q.enonce = U" -" + termeLettre(c1, L) + signe(moins) + termeLettre(c2, L);
        m[7] = somme(U" -" + nombre(c1) + signe(moins) + nombre(c2), lettre);
        break;
    }
    default: {
        const int n = score == 6 || score == 7 ? 4 : 6;
        const int k = n / 2; // letter terms first, then the constants
        std::array<Text, 7> termes;
        long long constante = 0;
        for (int i = 1; i <= n; ++i) {
            const long long c = entierEntre(r(), 1, 9);
            const bool moins = entierEntre(r(), 0, 1) == 0;
            (i <= k ? lettre : constante) += moins ? -c : c;
            termes[i] = signe(moins) + (i <= k ? termeLettre(c, L) : nombre(c));
            m[8] += termes[i];
        }
        retirePlus(m[8]);
        for (int i = n; i >= 1; --i) {
            const long long j = entierEntre(r(), 1, i);
            q.enonce += termes[j];
            termes[j] = termes[i];
        }
        metValeurs(q, constante, constante + lettre, constante + 2 * lettre);
        retirePlus(q.enonce);
        reduitTermesSemblables(q);
        return q;
    }
    }
    metValeurs(q, 0, lettre, 2 * lettre);
    reduitTermesSemblables(q);
    return q;
}

QuestionAlgebre genereTermesSemblables(int score, Random& rnd) {
    rnd.randomize();
    return construitTermesSemblables(score, [&rnd] { return rnd.next(); });
}

QuestionAlgebre genereTermesSemblablesEtroits(int score, Random& rnd, const LargeurTexte& largeur) {
    return tireTantQue([&] { return genereTermesSemblables(score, rnd); },
                       [&](const QuestionAlgebre& q) { return largeur(q.enonce); },
                       largeurMaxQuestion, tiragesMaxQuestion);
}

QuestionProduits construitProduits(int score, const TirageAleatoire& r) {
    QuestionProduits p;
    QuestionAlgebre& q = p.question;
    q.lettre = tireLettre(r);
    const Text L = U" " + q.lettre;
    auto& m = q.morceaux;
    q.nbTermesAttendus = 1;
    // No kind below 0: such a score asks the first one.
    long long type = score < 0 ? 0 : score;
    if (score > 5) type = entierEntre(r(), 6, 9);
    p.texteMessage = indiceParDefaut;
    auto valeurs = [&q](long long v1) { metValeurs(q, 0, v1, 2 * v1); };
    switch (type) {
    case 0: {
        const long long n = entierEntre(r(), 2, 9);
        q.enonce = L + U" x" + nombre(n);
        m[11] = nombre(n) + L;
        valeurs(n);
        p.texteMessage = U"                  supprime le signe multiplié ";
        break;
    }
    case 1:
        q.enonce = L + U" x 1";
        m[11] = L;
        valeurs(1);
        p.texteMessage = U"                  multiplier par 1 ne change rien ";
        break;
    case 2:
        q.enonce = L + U" x 0";
        m[11] = U" 0";
        valeurs(0);
        p.texteMessage = U"  quand on multiplie par zéro, le résultat est nul ";
        break;
    case 3: {
        const long long n = entierEntre(r(), 2, 9);
        q.enonce = L + U" x ( -" + nombre(n) + U" )";
        m[11] = U" -" + nombre(n) + L;
        valeurs(-n);
        break;
    }
    case 4: {
        const long long n = entierEntre(r(), 2, 9);
        const long long mm = entierEntre(r(), 2, 9);
        q.enonce = nombre(n) + U" x (" + nombre(mm) + L + U" )";
        m[10] = nombre(n) + U" x" + nombre(mm) + U" x" + L;
        m[11] = nombre(n * mm) + L;
        valeurs(n * mm);
        p.texteMessage = blancs25 + nombre(n) + U" x" + nombre(mm) + U" =" + nombre(n * mm);
        break;
    }
    case 5: {
        long long n = entierEntre(r(), 2, 9);
        long long mm = entierEntre(r(), 2, 9);
        m[10] = nombre(n) + U" x" + nombre(mm) + U" x" + L;
        m[11] = nombre(n * mm) + L;
        Text a = nombre(n);
        if (tirageProbabilite(r(), 0.5)) {
            n = -n;
            a = U" -" + a;
        }
        // At least one factor is negative.
        Text b = nombre(mm);
        if (tirageProbabilite(r(), 0.5) || n > 0) {
            mm = -mm;
            b = U" -" + b;
        }
        q.enonce = a + U" x (" + b + L + U" )";
        const long long produit = n * mm;
        valeurs(produit);
        m[10] = signe(produit < 0) + m[10];
        if (produit < 0) m[11] = U" -" + m[11];
        p.texteMessage = blancs25 + a + U" x " + b + U" =" + nombre(produit);
        break;
    }
    case 6:
    case 7:
        produitPlusConstante(q, r);
        break;
    default:
        sommeDeLettres(q, score, r);
        break;
    }
    return p;
}

QuestionProduits genereProduits(int score, Random& rnd) {
    rnd.randomize();
    return construitProduits(score, [&rnd] { return rnd.next(); });
}

QuestionProduits genereProduitsCourts(int score, Random& rnd) {
    return tireTantQue([&] { return genereProduits(score, rnd); },
                       [](const QuestionProduits& p) { return p.question.enonce.size(); },
                       longueurMaxProduits, tiragesMaxQuestion);
}

QuestionAlgebre construitCarres(int score, const TirageAleatoire& r) {
    QuestionAlgebre q;
    q.lettre = tireLettre(r);
    const Text L = U" " + q.lettre;
    const Text carre = L + U" ²";
    auto& m = q.morceaux;
    m[7] = L + U" x" + L + U" =" + carre;
    q.nbTermesAttendus = 1;
    auto valeurs = [&q](long long v1, long long v2) { metValeurs(q, 0, v1, v2); };
    switch (score) {
    case 0:
        q.enonce = L + U" x" + L;
        m[9] = carre;
        valeurs(1, 4);
        break;
    case 1:
        q.nbTermesAttendus = 2;
        if (tirageProbabilite(r(), 0.5)) {
            q.enonce = L + U" +" + L + U" x" + L;
            m[9] = L + U" +" + carre;
        } else {
            q.enonce = L + U" x" + L + U" +" + L;
            m[9] = carre + U" +" + L;
        }
        valeurs(2, 6);
        break;
    case 2:
        q.nbTermesAttendus = 2;
        if (tirageProbabilite(r(), 0.5)) {
            q.enonce = L + U" -" + L + U" x" + L;
            m[9] = L + U" -" + carre;
            valeurs(0, -2);
        } else {
            q.enonce = L + U" x" + L + U" -" + L;
            m[9] = carre + U" -" + L;
            valeurs(0, 2);
        }
        break;
    case 3: {
        const long long n = entierEntre(r(), 2, 9);
        const long long mm = entierEntre(r(), 2, 9);
        q.enonce = nombre(n) + L + U" x" + nombre(mm) + L;
        m[8] = nombre(n) + U" x" + nombre(mm) + U" x" + L + U" x" + L;
        m[9] = nombre(n * mm) + carre;
        valeurs(n * mm, 4 * n * mm);
        break;
    }
    case 4: {
        long long n = entierEntre(r(), 2, 9);
        long long mm = entierEntre(r(), 2, 9);
        m[8] = nombre(n) + U" x" + nombre(mm) + U" x" + L + U" x" + L;
        m[9] = nombre(n * mm) + carre;
        Text a = nombre(n);
        if (tirageProbabilite(r(), 0.5)) {
            n = -n;
            a = U" -" + a;
        }
        Text b = nombre(mm);
        if (tirageProbabilite(r(), 0.5)) {
            mm = -mm;
            b = U" -" + b;
        }
        q.enonce = U" (" + a + L + U" ) x (" + b + L + U" )";
        const long long produit = n * mm;
        valeurs(produit, 4 * produit);
        if (produit < 0) {
            m[8] = U" -" + m[8];
            m[9] = U" -" + m[9];
        }
        break;
    }
    case 5: {
        const long long n = entierEntre(r(), 2, 9);
        const Text facteur = U" (" + nombre(n) + L + U" )";
        q.enonce = facteur + U" ²";
        m[8] = facteur + U" x" + facteur;
        m[9] = nombre(n * n) + carre;
        m[7] = q.enonce + U" = " + m[8];
        valeurs(n * n, 4 * n * n);
        break;
    }
    default: {
        q.nbTermesAttendus = 3;
        struct Terme {
            Text pose, reduit;
            std::array<long long, 3> valeurs;
        };
        std::array<Terme, 4> t; // index 1 to 3
        const long long c = entierEntre(r(), 1, 9);
        t[1] = {nombre(c), nombre(c), {c, c, c}};

        long long a = 1, b = 1;
        Text pose = L;
        if (tirageProbabilite(r(), 0.5)) {
            a = entierEntre(r(), 2, 9);
            pose = nombre(a) + L;
        }
        if (tirageProbabilite(r(), 0.5)) {
            b = entierEntre(r(), 2, 9);
            pose =
                tirageProbabilite(r(), 0.5) ? nombre(b) + U" x" + pose : pose + U" x" + nombre(b);
        }
        t[2] = {pose, termeLettre(a * b, L), {0, a * b, 2 * a * b}};

        long long cc = 1, dd = 1;
        pose = L + U" x";
        if (tirageProbabilite(r(), 0.5)) {
            cc = entierEntre(r(), 2, 9);
            pose = nombre(cc) + pose;
        }
        if (tirageProbabilite(r(), 0.5)) {
            dd = entierEntre(r(), 2, 9);
            pose += nombre(dd);
        }
        pose += L;
        t[3] = {pose, coefficient(cc * dd) + carre, {0, cc * dd, 4 * cc * dd}};
        m[7] = t[3].pose + U" = " + t[3].reduit;

        std::swap(t[1], t[entierEntre(r(), 1, 3)]);
        std::swap(t[2], t[entierEntre(r(), 2, 3)]);
        const bool moins2 = tirageProbabilite(r(), 0.5);
        const bool moins3 = tirageProbabilite(r(), 0.5);
        q.enonce = t[1].pose + signe(moins2) + t[2].pose + signe(moins3) + t[3].pose;
        m[9] = t[1].reduit + signe(moins2) + t[2].reduit + signe(moins3) + t[3].reduit;
        const long long f2 = moins2 ? -1 : 1;
        const long long f3 = moins3 ? -1 : 1;
        std::array<long long, 3> v{};
        for (int x = 0; x <= 2; ++x)
            v[x] = t[1].valeurs[x] + f2 * t[2].valeurs[x] + f3 * t[3].valeurs[x];
        valeurs(v[1], v[2]);
        q.valeurs[0] = static_cast<int>(v[0]);
        break;
    }
    }
    return q;
}

QuestionAlgebre genereCarres(int score, Random& rnd) {
    rnd.randomize();
    return construitCarres(score, [&rnd] { return rnd.next(); });
}

QuestionAlgebre genereCarresEtroits(int score, Random& rnd, const LargeurTexte& largeur) {
    return tireTantQue([&] { return genereCarres(score, rnd); },
                       [&](const QuestionAlgebre& q) { return largeur(q.enonce); },
                       largeurMaxQuestion, tiragesMaxQuestion);
}

} // namespace tuvasil
