#include "framework/motifs.h"

#include "framework/tirages.h"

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

int tireGenre(int score, std::span<const Bande> bandes, Random& rnd) {
    const Bande* b = &bandes[0];
    for (const Bande& bande : bandes) {
        if (score >= bande.scoreMin) b = &bande;
    }
    return entierEntre(rnd, b->premier, b->premier + b->nombre - 1);
}

Text choisitMotif(const Motif& motif, const Pieces& o, Random& rnd, bool bloc2Negatif) {
    bool alternative = false;
    if (motif.choix == Choix::Tirage) alternative = tirageProbabilite(rnd, motif.p);
    if (motif.choix == Choix::Bloc2Negatif) alternative = bloc2Negatif;
    return assemble(alternative ? motif.alternative : motif.principal, o);
}
