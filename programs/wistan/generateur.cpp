#include "programs/wistan/generateur.h"

#include <cmath>
#include <utility>

#include "framework/nombres.h"
#include "framework/tirages.h"

namespace wistan {

namespace {

int puissanceDix(int k) {
    int p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

float entre(Random& rnd, int a, int b) {
    return static_cast<float>(entierEntre(rnd, a, b));
}

// k from kMin to kMax, then a whole number from bas to 10^k - 1.
float nombreAuPlus(Random& rnd, int kMin, int kMax, int bas) {
    const int k = entierEntre(rnd, kMin, kMax);
    return entre(rnd, bas, puissanceDix(k) - 1);
}

// Every chosen family has the same chance: additions with divisions alone take a second draw.
void choisitOperation(const Familles& choisies, Random& rnd, Question& q) {
    q.premiereOperation = 0;
    q.nbOperations = 0;
    for (int i = 3; i >= 1; --i)
        if (choisies[i] == 1) q.premiereOperation = i;
    for (int i = 1; i <= 3; ++i)
        q.nbOperations += choisies[i];
    q.typeOperation =
        entierEntre(rnd, q.premiereOperation, q.premiereOperation + q.nbOperations - 1);
    if (choisies[2] != 1 && q.nbOperations == 2) q.typeOperation = 2 * entierEntre(rnd, 0, 1) + 1;
}

void additionOuSoustraction(Random& rnd, Question& q) {
    q.operande1 = nombreAuPlus(rnd, 3, 5, 11);
    q.operande2 = nombreAuPlus(rnd, 3, 5, 101);
    if (tirageProbabilite(rnd, 0.5)) return;
    q.typeOperation = Soustraction;
    q.arrondi1 = arrondiUnChiffre(q.operande1);
    q.operande2 =
        tireTantQue([&] { return nombreAuPlus(rnd, 3, 5, 101); },
                    [&](float o2) { return std::fabs(q.arrondi1 - arrondiUnChiffre(o2)) <= 100; });
    q.arrondi2 = arrondiUnChiffre(q.operande2);
    if (q.operande1 < q.operande2) std::swap(q.operande1, q.operande2);
}

void multiplication(int s, Random& rnd, Question& q) {
    if (s <= 10) {
        q.operande1 = entre(rnd, 11, 99);
        q.operande2 = entre(rnd, 11, 99);
    } else if (s <= 20) {
        q.operande1 = entre(rnd, 101, 999);
        q.operande2 = entre(rnd, 11, 99);
    } else if (s <= 30) {
        q.operande1 = entre(rnd, 101, 999);
        q.operande2 = entre(rnd, 101, 999);
    } else {
        q.operande1 = nombreAuPlus(rnd, 2, 4, 11);
        q.operande2 = nombreAuPlus(rnd, 2, 3, 11);
    }
    if (tirageProbabilite(rnd, 0.5)) std::swap(q.operande1, q.operande2);
}

// The divisor d, then the quotient q; the dividend is q x d.
void division(int s, Random& rnd, Question& q) {
    if (s <= 10) {
        q.operande2 = entre(rnd, 2, 9);
        q.resultatExact = entre(rnd, 101, 999);
    } else if (s <= 30) {
        q.operande2 = entre(rnd, 11, 99);
        q.resultatExact = nombreAuPlus(rnd, 3, 4, 101);
    } else {
        const int k = entierEntre(rnd, 2, 3);
        q.operande2 = entre(rnd, 11, puissanceDix(k) - 1);
        const int m = entierEntre(rnd, 2, 5 - k);
        q.resultatExact = entre(rnd, 2, puissanceDix(m) + 1);
    }
    q.operande1 = q.resultatExact * q.operande2;
}

// The grouped text of an operand, and the shift its blank costs.
Text texteOperande(float x, int decalage, Int16& decalageCalcul) {
    const Text plain = num::plainText(x);
    const Text groupe = texteGroupe(plain);
    if (groupe.size() != plain.size()) decalageCalcul += decalage;
    return groupe;
}

} // namespace

Question genereOperation(int score, const Familles& choisies, Random& rnd) {
    Question q;
    choisitOperation(choisies, rnd, q);
    switch (q.typeOperation) {
    case Addition:
        additionOuSoustraction(rnd, q);
        break;
    case Multiplication:
        multiplication(score, rnd, q);
        break;
    default:
        division(score, rnd, q);
        break;
    }

    switch (q.typeOperation) {
    case Addition:
    case Soustraction:
        q.texteOperande1 = texteOperande(q.operande1, 10, q.decalageCalcul);
        q.texteOperande2 = texteOperande(q.operande2, 10, q.decalageCalcul);
        break;
    case Multiplication:
        q.texteOperande1 = texteOperande(q.operande1, 8, q.decalageCalcul);
        q.texteOperande2 = texteOperande(q.operande2, 8, q.decalageCalcul);
        break;
    default:
        q.texteOperande1 = texteOperande(q.operande1, 10, q.decalageCalcul);
        q.texteOperande2 = num::plainText(q.operande2);
        break;
    }

    switch (q.typeOperation) {
    case Addition:
        q.resultatExact = q.operande1 + q.operande2;
        q.enonce = q.texteOperande1 + U" + " + q.texteOperande2;
        break;
    case Soustraction:
        q.resultatExact = q.operande1 - q.operande2;
        q.enonce = q.texteOperande1 + U" - " + q.texteOperande2;
        break;
    case Multiplication:
        q.resultatExact = q.operande1 * q.operande2;
        q.enonce = q.texteOperande1 + U" \u00D7 " + q.texteOperande2;
        break;
    default:
        q.enonce = q.texteOperande1 + U" : " + q.texteOperande2;
        break;
    }
    return q;
}

float arrondiUnChiffre(float x) {
    const double p = std::pow(10.0, std::floor(std::log(x) / std::log(10.0)));
    return static_cast<float>(p * std::floor(x / p + 0.5));
}

Text texteGroupe(TextView t) {
    return groupeParTrois(t, 1);
}

Text texteDeuxPas(TextView t) {
    return groupeParTrois(t, 2);
}

Text texteSigneGroupe(float x) {
    return texteDeuxPas(num::signedText(x));
}

} // namespace wistan
