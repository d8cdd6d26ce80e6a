#include "programs/dwovan/generateur.h"

#include <array>

#include "framework/motifs.h"
#include "framework/tirages.h"

namespace dwovan {

namespace {

constexpr Bande kBandes[] = {{0, 2, 1}, {2, 1, 4}, {4, 5, 6}, {7, 11, 6}};

Text fois(const Text& a, const Text& b) {
    return a + U"x" + b;
}
Text entre(const Text& contenu) {
    return U"(" + contenu + U")";
}

// The candidate, or the alternative when the candidate's value is negative: every question
// has a natural value.
Text naturel(const Text& candidat, const Text& alternative) {
    return negatif(candidat) ? alternative : candidat;
}

LineQuestion priorites(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    std::array<Text, 4> n, m, s, b;

    // Blocks 1 and 2: (a s b), exchanged when negative.
    const double pBloc[] = {0, 0.5, 0.7};
    for (int i = 1; i <= 2; ++i) {
        s[1] = signeAuHasard(rnd, pBloc[i]);
        n[1] = chiffre1a9(rnd);
        n[2] = chiffre1a9(rnd);
        b[i] = naturel(entre(n[1] + s[1] + n[2]), entre(n[2] + s[1] + n[1]));
    }
    s[1] = signeAuHasard(rnd, 0.7);
    n[1] = chiffre1a9(rnd);
    m[1] = chiffre2a9(rnd);
    m[2] = chiffre2a9(rnd);
    b[3] = naturel(entre(n[1] + s[1] + fois(m[1], m[2])), entre(fois(m[1], m[2]) + s[1] + n[1]));

    for (int i = 1; i <= 3; ++i) {
        n[i] = chiffre1a9(rnd);
        m[i] = chiffre2a9(rnd);
        s[i] = signeAuHasard(rnd, 0.4);
    }

    const int genre = tireGenre(score, kBandes, rnd);

    Text question;
    switch (genre) {
    case 1:
        question = fois(m[1], b[1]);
        break;
    case 2:
    case 3:
        question = naturel(n[1] + s[1] + fois(m[1], m[2]), fois(m[1], m[2]) + s[1] + n[1]);
        break;
    case 4:
        question = naturel(n[1] + U"-" + b[1], b[1] + U"-" + n[1]);
        break;
    case 5:
        question = naturel(n[1] + s[2] + fois(m[2], b[1]), fois(m[2], b[1]) + s[2] + n[1]);
        break;
    case 6:
        question = naturel(b[1] + s[2] + fois(m[1], m[3]), fois(m[1], m[3]) + s[2] + b[1]);
        break;
    case 7:
        question = fois(b[1], b[2]);
        break;
    case 8:
        question = naturel(b[1] + U"-" + b[2], b[2] + U"-" + b[1]);
        break;
    case 9:
        question = fois(fois(m[1], m[2]), b[1]);
        break;
    case 10:
        question = naturel(fois(m[1], n[2]) + s[1] + fois(m[2], n[3]),
                           fois(m[2], n[3]) + s[1] + fois(m[1], n[2]));
        break;
    case 11:
        question = naturel(b[2] + s[2] + fois(m[2], b[1]), fois(m[2], b[1]) + s[2] + b[2]);
        break;
    case 12:
        question = naturel(b[1] + U"-" + b[3], b[3] + U"-" + b[1]);
        break;
    case 13: {
        Text p = naturel(n[1] + s[1] + fois(m[1], m[2]), fois(m[1], m[2]) + s[1] + n[1]);
        question = naturel(p + U"-" + fois(m[3], n[3]), fois(m[3], n[3]) + U"+" + p);
        break;
    }
    case 14: {
        Text somme = n[1] + U"+" + n[2];
        question = naturel(somme + s[2] + fois(m[2], b[1]), fois(m[2], b[1]) + U"+" + somme);
        break;
    }
    case 15:
        question = naturel(fois(m[1], b[1]) + s[3] + fois(m[2], m[3]),
                           fois(m[2], m[3]) + s[3] + fois(m[1], b[1]));
        break;
    default: // 16
        question = naturel(n[1] + s[1] + fois(m[1], b[3]), fois(m[1], b[3]) + s[1] + n[1]);
        break;
    }

    q.titre = U"  Calcule en respectant les priorités  ";
    construitEtapes(q, question);
    return q;
}

} // namespace

LineQuestion genereQuestionPriorites(int score, Random& rnd) {
    // A question with a number of four digits (kind 9 reaches 1458) cannot be typed.
    return tireTantQue([&] { return priorites(score, rnd); }, tropDeChiffres);
}

} // namespace dwovan
