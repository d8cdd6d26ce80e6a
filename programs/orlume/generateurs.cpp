#include "programs/orlume/generateurs.h"

#include <span>
#include <string>

#include "framework/clamped.h"
#include "framework/evaluator.h"
#include "framework/tirages.h"

namespace orlume {

namespace {

// No I, L, O or X: x is the multiplication sign, the others read as digits.
constexpr TextView lettresFonction = U"ABCDEFGHJKMNPQRSTUVWYZ";
constexpr TextView lettresVariable = U"abcdefghjkmnpqrstuvwyz";

// Ni, Mi, Si stand for the operands, a for the letter (index 0 unused).
constexpr std::array<TextView, 17> motifsPremierDegre = {
    U"",
    U"M1x(N1S1a)",
    U"M1x(aS1N1)",
    U"N1S1M1xa",
    U"N1-(aS2N2)",
    U"M1xaS1N1",
    U"(N1S1a)S2M1xa",
    U"(N1S1a)x(N2S2a)",
    U"(N1S1a)-(N2S2a)",
    U"M1xax(N1S1a)",
    U"M1xaS1M2xa",
    U"(M1xaS1N1)S2(M2xaS3N2)",
    U"(N1S1M1xa)S2(N2S3M2xa)",
    U"(N1S1M1xa)S2M2xa",
    U"(M1xaS1N1)x(M2xaS3N2)",
    U"(N1S1M1xa)x(N2S3M2xa)",
    U"N1S1M1x(M2xaS2N2)",
};

constexpr std::array<TextView, 21> motifsSecondDegre = {
    U"",
    U"(N1S1a)²",
    U"(aS1N1)²",
    U"N1S1a²",
    U"M1xa²",
    U"(M1xa)²",
    U"N1S1M1xa²",
    U"M1xa²S1M2xaS2N1",
    U"M1x(N1S1a²)",
    U"M1x(N1S1a)²",
    U"(M1xa)²-M1xa²",
    U"(aS1N1)²-(aS3N1²)",
    U"(aS1N1)²-(aS3N2)²",
    U"(N1S1a)²-N1S1a²",
    U"(aS1N1)²S2(aS3N1)²",
    U"(aS1N1)²S2M1xa²",
    U"M1xa²S2(aS1N1)²",
    U"M1xa²S2(aS1N1²)",
    U"M1x(aS1N1)S2(aS3N2)²",
    U"(aS1N1)²S2M1x(aS3N2)",
    U"M1xa²S1M1x(aS2N2)",
};

Text assemble(TextView motif, const Operandes& o, const Text& lettre) {
    Text out;
    for (size_t i = 0; i < motif.size(); ++i) {
        char32_t c = motif[i];
        bool piece = (c == U'N' || c == U'M' || c == U'S') && i + 1 < motif.size() &&
                     motif[i + 1] >= U'1' && motif[i + 1] <= U'3';
        if (c == U'a') {
            out += lettre;
        } else if (piece) {
            size_t k = motif[++i] - U'0';
            out += c == U'N' ? o.nombres[k] : c == U'M' ? o.multiplicateurs[k] : o.signes[k];
        } else {
            out += c;
        }
    }
    return out;
}

Text chiffres(long long v) {
    return fromUtf8(std::to_string(v < 0 ? -v : v));
}

// The value as it stands in a line: a negative one in brackets, so that 3x(-4) and 2-(-4)
// stay expressions the evaluator reads.
Text texteValeur(long long v) {
    return v < 0 ? U"(-" + chiffres(v) + U")" : chiffres(v);
}

// Kinds drawn: the whole part of r x nombre + premier.
struct Bande {
    int premier, nombre;
};

Bande bandePremierDegre(int score) {
    if (score >= 0 && score <= 3) return {1, 5};
    return {6, 11};
}

Bande bandeSecondDegre(int score) {
    if (score >= 0 && score <= 4) return {1, 5};
    if (score >= 5 && score <= 7) return {6, 10};
    return {6, 15};
}

QuestionFonction genere(int score, Random& rnd, double pMoins, Bande (*bande)(int),
                        std::span<const TextView> motifs) {
    rnd.randomize();
    const int p = entierEntre(rnd, 1, 22);
    const Text nomFonction(1, lettresFonction[p - 1]);
    const int q =
        tireTantQue([&] { return entierEntre(rnd, 1, 22); }, [p](int q) { return q == p; });
    const Text lettre(1, lettresVariable[q - 1]);

    Operandes o;
    for (int i = 1; i <= 3; ++i) {
        o.nombres[i] = chiffre1a9(rnd);
        o.multiplicateurs[i] = chiffre2a9(rnd);
        o.signes[i] = signeAuHasard(rnd, pMoins);
    }

    // M1 x v stays within 30, so no product of the first multiplier gets out of hand.
    const long long m1 = o.multiplicateurs[1][0] - U'0';
    long long v =
        tireTantQue([&] { return entierEntre(rnd, 0, 9); }, [m1](int v) { return m1 * v >= 31; });
    if (score > 3 && tirageProbabilite(rnd, 0.8)) v = -v;

    const Bande b = bande(score);
    bool premier = true;
    auto tireGenre = [&] {
        // Another kind always fits; reseeding keeps the draws moving whatever the clock.
        if (!premier) rnd.randomize();
        premier = false;
        const int genre = entierEntre(rnd, b.premier, b.premier + b.nombre - 1);
        return questionFonction(assemble(motifs[genre], o, lettre), nomFonction, lettre, v);
    };
    return tireTantQue(tireGenre,
                       [](const QuestionFonction& q) { return tropDeChiffres(q.ligne); });
}

} // namespace

Text formulePremierDegre(int genre, const Operandes& o, const Text& lettre) {
    return assemble(motifsPremierDegre.at(genre), o, lettre);
}

Text formuleSecondDegre(int genre, const Operandes& o, const Text& lettre) {
    return assemble(motifsSecondDegre.at(genre), o, lettre);
}

QuestionFonction questionFonction(const Text& formule, const Text& nomFonction, const Text& lettre,
                                  long long valeur) {
    QuestionFonction q;
    q.nomFonction = nomFonction;
    q.valeurLettre = valeur;
    q.aide = U"remplace  " + lettre + U"  par  " + texteValeur(valeur);
    q.ligne.lettre = lettre;
    q.ligne.titre = U"  Calcule  " + nomFonction + U"  pour  " + lettre + U" = " +
                    (valeur < 0 ? U"- " : U"") + chiffres(valeur);

    Text enonce, substitution;
    for (char32_t c : formule) {
        if (Text(1, c) == lettre) {
            enonce += c;
            substitution += texteValeur(valeur);
        } else if (c == U'x') {
            substitution += c;
        } else {
            enonce += c;
            substitution += c;
        }
    }

    // The substituted line takes the place of the question: each line one index higher.
    LineQuestion calcul;
    construitEtapes(calcul, substitution);
    q.ligne.enonce = enonce;
    q.ligne.etapes[1] = substitution;
    for (int k = 1; k <= 4; ++k)
        q.ligne.etapes[k + 1] = calcul.etapes[k];
    q.ligne.valeurAttendue = Int16(evaluate(formule, EvalOptions{lettre, valeur}).value);
    q.ligne.etapeCourante = 0;
    return q;
}

QuestionFonction genereQuestionPremierDegre(int score, Random& rnd) {
    return genere(score, rnd, 0.6, bandePremierDegre, motifsPremierDegre);
}

QuestionFonction genereQuestionSecondDegre(int score, Random& rnd) {
    return genere(score, rnd, 0.7, bandeSecondDegre, motifsSecondDegre);
}

} // namespace orlume
