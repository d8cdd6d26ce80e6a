#include "framework/editeur_nombre.h"

namespace {

bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool prendChiffre(const Text& ligne, char32_t c, const ReglesNombre& regles) {
    switch (regles.zero) {
    case ZeroEnTete::Permis:
        return true;
    case ZeroEnTete::Refuse:
        return c != U'0' || !ligne.empty();
    case ZeroEnTete::Seul:
        return ligne != U"0";
    }
    return true;
}

} // namespace

EditionNombre editeNombre(const Text& ligne, char32_t touche, const ReglesNombre& regles) {
    EditionNombre out;
    out.ligne = ligne;
    if (regles.bloque) return out;

    Text& l = out.ligne;
    const bool pointTape = l.find(U'.') != Text::npos;
    const bool place = static_cast<int>(l.size()) < regles.longueurMax;

    if (regles.touchesVerification.find(touche) != TextView::npos) {
        out.verify = !l.empty() && l.back() != U'.';
        out.redraw = !out.verify;
        return out;
    }
    out.redraw = true;
    if (touche == U'\b') {
        if (regles.effaceTout)
            l.clear();
        else if (!l.empty())
            l.pop_back();
    } else if (estChiffre(touche)) {
        if (place && prendChiffre(l, touche, regles)) l.push_back(touche);
    } else if (touche == U',' || touche == U'.') {
        if (regles.decimale && place && !l.empty() && !pointTape) l.push_back(U'.');
    }
    return out;
}
