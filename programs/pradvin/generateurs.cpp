#include "programs/pradvin/generateurs.h"

#include "framework/nombres.h"
#include "framework/tirages.h"

namespace pradvin {

namespace {

using num::plainText;
using num::signedText;

Text texte(int n) {
    return plainText(n);
}

// A two-digit number without a 0 digit: the units draw first, then the tens draw, the tens
// digit from dizaineMin to dizaineMax.
int deuxChiffres(Random& rnd, int dizaineMin, int dizaineMax) {
    const double u = rnd.next();
    const double t = rnd.next();
    return 10 * entierEntre(t, dizaineMin, dizaineMax) + entierEntre(u, 1, 9);
}

std::vector<Text> chiffres(int n) {
    std::vector<Text> out;
    for (char32_t c : texte(n))
        out.push_back(Text(1, c));
    return out;
}

} // namespace

QuestionRecord genereQuestionRecord(const std::array<int, 5>& reussies, Random& rnd) {
    QuestionRecord q;
    bool reste = false;
    for (int op = 1; op <= 4; ++op)
        reste = reste || reussies[op] < 5;
    q.operation = tireTantQue(
        [&] {
            rnd.randomize();
            return entierEntre(rnd, 1, 4);
        },
        [&](int op) { return reste && reussies[op] >= 5; });
    switch (q.operation) {
    case 1: {
        struct Somme {
            int a, b;
        };
        const Somme s = tireTantQue(
            [&] {
                const int a = entierEntre(rnd, 11, 98);
                return Somme{a, deuxChiffres(rnd, 1, 9)};
            },
            [](const Somme& s) { return s.a + s.b < 41; });
        q.reponseAttendue = s.a + s.b;
        q.enonce = texte(s.a) + U" + " + texte(s.b);
        break;
    }
    case 2: {
        const int s = deuxChiffres(rnd, 2, 9);
        const int d = deuxChiffres(rnd, 2, 8);
        q.reponseAttendue = d;
        q.enonce = texte(s + d) + U" - " + texte(s);
        break;
    }
    case 3: {
        const int f = deuxChiffres(rnd, 2, 9);
        const int m = entierEntre(rnd, 2, 9);
        const bool facteurDabord = tirageProbabilite(rnd, 0.5);
        q.reponseAttendue = m * f;
        q.enonce =
            facteurDabord ? signedText(m) + U" x " + texte(f) : signedText(f) + U" x " + texte(m);
        break;
    }
    default: {
        const int quotient = deuxChiffres(rnd, 1, 9);
        const int v = entierEntre(rnd, 2, 9);
        q.reponseAttendue = quotient;
        q.enonce = texte(quotient * v) + U" : " + texte(v);
        break;
    }
    }
    return q;
}

QuestionAddition genereQuestionAddition(int score, Random& rnd) {
    rnd.randomize();
    QuestionAddition q;
    q.addition = entierEntre(rnd, 0, 9) <= 2;
    struct Tirage {
        int a, bt, bu;
    };
    const Tirage t = tireTantQue(
        [&] {
            const double r1 = rnd.next();
            const double r2 = rnd.next();
            const int a = entierEntre(r1, 1, 9) + 10 * entierEntre(r2, 1, 9);
            const int bt = 10 * entierEntre(rnd, 1, 9);
            return Tirage{a, bt, entierEntre(rnd, 1, 9)};
        },
        [&](const Tirage& t) { return t.a + t.bt + t.bu >= 100 && score <= 5; });
    q.a = t.a;
    q.bt = t.bt;
    q.bu = t.bu;
    const int b = t.bt + t.bu;
    if (q.addition) {
        q.enonce = texte(t.a) + U"+" + texte(b);
        q.valeurAttendue = t.a + b;
        q.etape2 = texte(t.a) + U"+" + texte(t.bt);
        q.resultatIntermediaire = t.a + t.bt;
        q.etape3 = texte(q.resultatIntermediaire) + U"+" + texte(t.bu);
    } else {
        const int s = t.a + b;
        q.enonce = texte(s) + U"-" + texte(b);
        q.valeurAttendue = t.a;
        q.etape2 = texte(s) + U"-" + texte(t.bt);
        q.resultatIntermediaire = s - t.bt;
        q.etape3 = texte(q.resultatIntermediaire) + U"-" + texte(t.bu);
    }
    return q;
}

QuestionMultiplication genereQuestionMultiplication(int score, Random& rnd) {
    rnd.randomize();
    QuestionMultiplication q;
    q.ordre = entierEntre(rnd, 1, 2);
    struct Tirage {
        int t, u, f;
    };
    const Tirage t = tireTantQue(
        [&] {
            const int dizaines = 10 * entierEntre(rnd, 1, 9);
            const int unites = entierEntre(rnd, 1, 9);
            int f = entierEntre(rnd, 3, 9);
            if (score < 5) f = entierEntre(rnd, 2, 5);
            return Tirage{dizaines, unites, f};
        },
        [&](const Tirage& t) { return score <= 2 && (t.t + t.u) * t.f >= 100; });
    q.a = t.t + t.u;
    q.facteur = t.f;
    auto produit = [&](int n) {
        return q.ordre == 1 ? texte(n) + U"x" + texte(t.f) : texte(t.f) + U"x" + texte(n);
    };
    q.enonce = produit(q.a);
    q.etape2 = produit(t.t);
    q.etape3 = produit(t.u);
    q.valeursEtapes = {q.a * t.f, t.t * t.f, t.u * t.f, q.a * t.f, 0};
    return q;
}

QuestionDivision genereQuestionDivision(int score, Random& rnd) {
    rnd.randomize();
    QuestionDivision q;
    q.quotient = score <= 2 ? entierEntre(rnd, 11, 99) : entierEntre(rnd, 11, 999);
    q.diviseur = score <= 4 ? entierEntre(rnd, 2, 5) : entierEntre(rnd, 6, 9);
    q.dividende = q.quotient * q.diviseur;
    q.enonce = groupeParTrois(texte(q.dividende), 1) + U" :" + signedText(q.diviseur);
    q.chiffresQuotient = chiffres(q.quotient);
    q.chiffresDividende = chiffres(q.dividende);
    const int k = static_cast<int>(q.chiffresQuotient.size());
    int puissance = 1;
    for (int i = 1; i < k; ++i)
        puissance *= 10;
    for (int i = 1; i <= k; ++i, puissance /= 10)
        q.restes.push_back(texte(q.dividende / puissance % q.diviseur));
    return q;
}

} // namespace pradvin
