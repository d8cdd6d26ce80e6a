#include "programs/bostnik/generateurs.h"

#include <array>
#include <string_view>

#include "framework/evaluator.h"

namespace {

const Text titrePriorites = U"  Calcule en respectant les priorités  ";
const Text titreProprietes = U"  Calcule en respectant les propriétés  ";

bool negatif(TextView texte) {
    return evaluate(texte, EvalOptions{}).value < 0;
}

// The pieces of a question: Ni digits 1 to 9, Mi digits 2 to 9, Si signs, Bi blocks
// (index 0 unused).
struct Pieces {
    std::array<Text, 4> n, m, s, b;
};

// A pattern such as "N1-M1xM2" with its pieces put in; other characters are kept.
Text assemble(std::u32string_view motif, const Pieces& o) {
    Text out;
    for (size_t i = 0; i < motif.size(); ++i) {
        char32_t c = motif[i];
        bool piece = (c == U'N' || c == U'M' || c == U'S' || c == U'B') && i + 1 < motif.size() &&
                     motif[i + 1] >= U'1' && motif[i + 1] <= U'3';
        if (!piece) {
            out += c;
            continue;
        }
        size_t k = motif[++i] - U'0';
        out += c == U'N' ? o.n[k] : c == U'M' ? o.m[k] : c == U'S' ? o.s[k] : o.b[k];
    }
    return out;
}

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
        o.s[i] = signe(rnd, p);
    }
}

// Kind drawn from the score band: {lowest score, first kind, count}.
struct Bande {
    int scoreMin, premier, nombre;
};

int tireGenre(int score, const std::array<Bande, 3>& bandes, Random& rnd) {
    const Bande* b = &bandes[0];
    for (const Bande& bande : bandes) {
        if (score >= bande.scoreMin) b = &bande;
    }
    return static_cast<int>(num::wholePart(b->premier + b->nombre * rnd.next()));
}

enum class Choix {
    Aucun,       // main pattern only
    Tirage,      // one more draw: the alternative when r < p
    Bloc2Negatif // the alternative when the block-2 candidate value is negative, no draw
};

struct Motif {
    std::u32string_view principal;
    std::u32string_view alternative = {};
    Choix choix = Choix::Aucun;
    double p = 0;
};

Text choisitMotif(const Motif& motif, const Pieces& o, Random& rnd, bool bloc2Negatif = false) {
    bool alternative = false;
    if (motif.choix == Choix::Tirage) alternative = rnd.next() < motif.p;
    if (motif.choix == Choix::Bloc2Negatif) alternative = bloc2Negatif;
    return assemble(alternative ? motif.alternative : motif.principal, o);
}

LineQuestion termine(const Text& question, const Text& titre, LineQuestion q) {
    q.titre = titre;
    construitEtapes(q, question);
    return q;
}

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
        o.s[1] = signe(rnd, 0.4);
        o.n[1] = chiffre1a9(rnd);
        o.n[2] = chiffre1a9(rnd);
        o.b[i] = blocOrdonne(o.n[1], o.s[1], o.n[2]);
    }
    o.s[1] = signe(rnd, 0.4);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = blocProduitOrdonne(o.n[1], o.s[1], o.m[1], o.m[2]);

    operandesFrais(o, rnd, 0.7);
    int genre = tireGenre(score, {{{0, 1, 3}, {3, 3, 5}, {7, 8, 6}}}, rnd);
    return termine(choisitMotif(motifsNiveau1[genre], o, rnd), titrePriorites, q);
}

LineQuestion niveau2(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    Pieces o;

    o.s[1] = signe(rnd, 0.7);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[1] = blocOrdonne(o.n[1], o.s[1], o.n[2]);

    // May be negative: it enters the question with that value.
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[2] = U"(" + o.n[1] + U"-" + o.n[2] + U")";

    o.s[1] = signe(rnd, 0.7);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = blocProduitOrdonne(o.n[1], o.s[1], o.m[1], o.m[2]);

    operandesFrais(o, rnd, 0.7);
    int genre = tireGenre(score, {{{0, 1, 3}, {3, 3, 4}, {7, 7, 6}}}, rnd);
    return termine(choisitMotif(motifsNiveau2[genre], o, rnd), titrePriorites, q);
}

LineQuestion niveau3(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;
    Pieces o;

    // No block is reordered.
    o.s[1] = signe(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    o.b[1] = U"(" + o.n[1] + o.s[1] + o.n[2] + U")";

    // Block 2 is always (N1-N2); its candidate (N1S1N2) chooses the form of kinds 10 and 11.
    o.s[1] = signe(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.n[2] = chiffre1a9(rnd);
    const bool candidatBloc2Negatif = negatif(U"(" + o.n[1] + o.s[1] + o.n[2] + U")");
    o.b[2] = U"(" + o.n[1] + U"-" + o.n[2] + U")";

    o.s[1] = signe(rnd, 0.8);
    o.n[1] = chiffre1a9(rnd);
    o.m[1] = chiffre2a9(rnd);
    o.m[2] = chiffre2a9(rnd);
    o.b[3] = U"(" + o.n[1] + o.s[1] + o.m[1] + U"x" + o.m[2] + U")";

    operandesFrais(o, rnd, 0.6);
    int genre = tireGenre(score, {{{0, 1, 2}, {3, 3, 6}, {7, 9, 6}}}, rnd);
    Text question = choisitMotif(motifsNiveau3[genre], o, rnd, candidatBloc2Negatif);
    return termine(question, titreProprietes, q);
}

// A question with a number of four digits cannot be typed: it is drawn again.
template <class Generateur> LineQuestion tapable(Generateur genere, int score, Random& rnd) {
    LineQuestion q = genere(score, rnd);
    while (tropDeChiffres(q))
        q = genere(score, rnd);
    return q;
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
