#include "programs/zintor/generateur.h"

#include <array>
#include <string_view>

#include "framework/tirages.h"

namespace zintor {

namespace {

// Index k: the pattern of kind k. Ni, Mi, Si stand for the operands; every other character
// is written as it is.
constexpr std::array<std::u32string_view, 22> motifs = {
    U"",
    U"(N1S1M2)²",
    U"N1S1M1²",
    U"M1xM2²",
    U"(M1xM2)²",
    U"M1²S1M2²",
    U"N1S1M1xM2²",
    U"M1²xM2S1N1",
    U"M1x(N1S1M2²)",
    U"M1x(M2S1M3)²",
    U"N1S1(N2S2N3)²",
    U"N1S1(M1xM2)²",
    U"(N1S2M3)²S1M1",
    U"N1S1M1xM2S2M3xM1²",
    U"M1xM2²S1M3xM2S2N1",
    U"(M1xM2)²-(N1S1N2)²",
    U"(M1xM2)²-M1xM2²",
    U"(N1S1N2)²S2(N3S3M2)²",
    U"(N1S1N2)²S2(N1S3N2)²",
    U"N1S1M1x(N3-N2)²",
    U"(N1S1N2)²-N1²S1N2²",
    U"(N1S1N2)²-(N1²S1N2²)",
};

constexpr Bande bandes[] = {{0, 1, 5}, {3, 6, 7}, {7, 13, 9}};

int chiffre(const Text& t) {
    return static_cast<int>(t[0] - U'0');
}

Pieces tireOperandes(Random& rnd) {
    Pieces o;
    for (int i = 1; i <= 3; ++i) {
        o.n[i] = chiffre1a9(rnd);
        o.m[i] = chiffre1a9(rnd);
        o.s[i] = signeAuHasard(rnd, 0.7);
    }
    return o;
}

LineQuestion carres(int score, Random& rnd) {
    rnd.randomize();
    LineQuestion q;
    q.lettre = tireLettre(rnd);
    q.etapeCourante = 1;

    // Keeps (M1xM2)² within three digits.
    const Pieces o =
        tireTantQue([&] { return tireOperandes(rnd); },
                    [](const Pieces& p) { return chiffre(p.m[1]) * chiffre(p.m[2]) >= 32; });
    int typeQuestion = tireGenre(score, bandes, rnd);

    q.titre = U"  Calcule  ";
    construitEtapes(q, questionCarres(typeQuestion, o));
    return q;
}

} // namespace

Text questionCarres(int typeQuestion, const Pieces& o) {
    return assemble(motifs.at(static_cast<size_t>(typeQuestion)), o);
}

LineQuestion genereQuestionCarres(int score, Random& rnd) {
    // Kind 9 reaches 1296, which the editor cannot take; each draw reseeds, so this ends.
    return tireTantQue([&] { return carres(score, rnd); }, tropDeChiffres);
}

} // namespace zintor
