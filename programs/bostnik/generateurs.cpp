#include "programs/bostnik/generateurs.h"

#include <array>
#include <string_view>

#include "framework/motifs.h"
#include "framework/tirages.h"

namespace bostnik {

namespace {

const Text titrePriorites = U"  Calcule en respectant les priorités  ";
const Text titreProprietes = U"  Calcule en respectant les propriétés  ";

// (a s b), written (b s a) when its value is negative.
Text blocOrdonne(const Text& a, const Text& s, const Text& b) {
    Text bloc = U"(" + a + s + b + U")";
    if (negatif(bloc)) bloc = U"(" + b + s + a + U")";
    return bloc;
}

// (n s m1xm2), written (m1xm2 s n) when its value is negative.
Text blocProduitOrdonne(const Text& n, const Text& s, const Text& m1, const Text& m2) {
    Text bloc = U"(" + n + s + m1 + U"x" + m2 + U")";
    if (negatif(bloc)) bloc = U"(" + m1 + U"x" + m2 + s + n + U")";
    return bloc;
}

void operandesFrais(Pieces& o, Random& rnd, double p) {
    for (int i = 1; i <= 3; ++i) {
        o.n[i] = chiffre1a9(rnd);
        o.m[i] = chiffre2a9(rnd);
        o.s[i] = signeAuHasard(rnd, p);
    }
}

LineQuestion termine(const Text& question, const Text& titre, LineQuestion q) {
    q.titre = titre;
    construitEtapes(q, question);
    return q;
}

constexpr Bande kBandes1[] = {{0, 1, 3}, {3, 3, 5}, {7, 8, 6}};
constexpr Bande kBandes2[] = {{0, 1, 3}, {3, 3, 4}, {7, 7, 6}};
constexpr Bande kBandes3[] = {{0, 1, 2}, {3, 3, 6}, {7, 9, 6}};

// Index k holds the pattern of kind k.
constexpr std::array<Motif, 14> motifsNiveau1{{
    {},
    {U"N1-M1xM2"},
    {U"N1-B1"},
    {U"N1-M2xB1", U"M2xB1-N1", Choix::Tirage, 0.3},
    {U"(N1S1N2)S2M1xM3", U"M1xM3-B1", Choix::Tirage, 0.5},
    {U"B1xB2"},
    {U"(N1S1N2)-B2"},
    {U"M1xN2-M2xN3"},
    {U"(N1S1N2)-M2xB1", U"M2xB1S2(N1S1N2)", Choix::Tirage, 0.3},
    {U"(N1S1N2)-B3", U"B3-B1", Choix::Tirage, 0.3},
    {U"N1S1M1xN2-M3xN3", U"M1xN2S1N1-M3xN3", Choix::Tirage, 0.5},
    {U"N1S1N2S2M2xB1", U"N1S2M2xB1-N2", Choix::Tirage, 0.5},
    {U"M1xB1-M2xM3", U"M2xM3-M1xB1", Choix::Tirage, 0.5},
    {U"N1-M1xB3", U"M1xB3-N1", Choix::Tirage, 0.5},
}};

constexpr std::array<Motif, 13> motifsNiveau2{{
    {},
    {U"N1-M1xM2"},
    {U"N1-B2"},
    {U"N1-M2xB1", U"M2xB1-N1", Choix::Tirage, 0.3},
    {U"M1xM3-B2"},
    {U"(N1S1N2)-B2"},
    {U"M2xN3-B2"},
    {U"M2xB1S2B2"},
    {U"B3-B2"},
    {U"M1xN2S1N1-M3xN3"},
    {U"M2xB1S1B2"},
    {U"M2xM3-M1xB1"},
    {U"N1-M1xB3", U"M1xB3-N1", Choix::Tirage, 0.5},
}};

constexpr std::array<Motif, 15> motifsNiveau3{{
    {},
    {U"M1xB2"},
    {U"N1-B2"},
    {U"N1S2M2xB1"},
    {U"N1S2M2xB1"},
    {U"B1xB2"},
    {U"B1-B2"},
    {U"B1xB2"},
    {U"B1-B2"},
    {U"(N1S1N2)S2M2xB2", U"M2xB1S2(N1S1N2)", Choix::Tirage, 0.5},
    {U"(N1S1N2)-B3", U"B3-(N1S1N2)", Choix::Bloc2Negatif},
    {U"M1xM2S1N1-M3xN3", U"M3xN3S1M1xM2S1N1", Choix::Bloc2Negatif},
    {U"M2S2B1xB2"},
    {U"M1xB1S3M2xB2", U"B1xM3S3M1xB2", Choix::Tirage, 0.5},
    {U"N1S1M1xB3"},
}};

LineQuestion niveau1(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    Pieces o;

    for (int i = 1; i <= 2; ++i) {
        o.s[1] = signeAuHasard(rnd, 0.4);
        o.n[1] = chiffre1a9(rnd);
        o.n[2] = chiffre1a9(rnd);
        o.b[i] = blocOrdonne(o.n[1], o.s[1], o.n[2]);
    }
    o.s[1] = signeAuHasard(rnd, 0.4);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = blocProduitOrdonne(o.n[1], o.s[1], o.m[1], o.m[2]);

    operandesFrais(o, rnd, 0.7);
    int genre = tireGenre(score, kBandes1, rnd);
    return termine(choisitMotif(motifsNiveau1[genre], o, rnd), titrePriorites, q);
}

LineQuestion niveau2(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    Pieces o;

    o.s[1] = signeAuHasard(rnd, 0.7);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[1] = blocOrdonne(o.n[1], o.s[1], o.n[2]);

    // May be negative: it enters the question with that value.
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[2] = U"(" + o.n[1] + U"-" + o.n[2] + U")";

    o.s[1] = signeAuHasard(rnd, 0.7);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = blocProduitOrdonne(o.n[1], o.s[1], o.m[1], o.m[2]);

    operandesFrais(o, rnd, 0.7);
    int genre = tireGenre(score, kBandes2, rnd);
    return termine(choisitMotif(motifsNiveau2[genre], o, rnd), titrePriorites, q);
}

LineQuestion niveau3(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    Pieces o;

    // No block is reordered.
    o.s[1] = signeAuHasard(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[1] = U"(" + o.n[1] + o.s[1] + o.n[2] + U")";

    // Block 2 is always (N1-N2); its candidate (N1S1N2) chooses the form of kinds 10 and 11.
    o.s[1] = signeAuHasard(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    const bool candidatBloc2Negatif = negatif(U"(" + o.n[1] + o.s[1] + o.n[2] + U")");
    o.b[2] = U"(" + o.n[1] + U"-" + o.n[2] + U")";

    o.s[1] = signeAuHasard(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = U"(" + o.n[1] + o.s[1] + o.m[1] + U"x" + o.m[2] + U")";

    operandesFrais(o, rnd, 0.6);
    int genre = tireGenre(score, kBandes3, rnd);
    Text question = choisitMotif(motifsNiveau3[genre], o, rnd, candidatBloc2Negatif);
    return termine(question, titreProprietes, q);
}

// A question with a number of four digits cannot be typed: it is drawn again.
template <class Generateur> LineQuestion tapable(Generateur genere, int score, Random& rnd) {
    return tireTantQue([&] { return genere(score, rnd); }, tropDeChiffres);
}

} // namespace

LineQuestion genereQuestionNiveau1(int score, Random& rnd) {
    return tapable(niveau1, score, rnd);
}

LineQuestion genereQuestionNiveau2(int score, Random& rnd) {
    return tapable(niveau2, score, rnd);
}

LineQuestion genereQuestionNiveau3(int score, Random& rnd) {
    return tapable(niveau3, score, rnd);
}

} // namespace bostnik
