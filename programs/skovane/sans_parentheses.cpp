#include "programs/skovane/sans_parentheses.h"

namespace skovane {

SansParentheses::SansParentheses(App& app, Text name, AlgebraVariables& v, NiveauAddition niveau,
                                 TirageCourt tirage)
    : EcranAddition(app, std::move(name), v, std::move(niveau)), tirage_(tirage) {}

Somme SansParentheses::tireSomme() {
    return sommeCourte(app().random(), tirage_);
}

// "+" in front of a positive first number; its place counts the term as written.
EcranAddition::Etiquette SansParentheses::etiquettePremier() const {
    const int l = static_cast<int>(textePremier.size());
    return {premierNombre > 0 ? U"+" + textePremier : textePremier, l};
}

EcranAddition::Etiquette SansParentheses::etiquetteSecond() const {
    return {texteSecond, static_cast<int>(texteSecond.size())};
}

} // namespace skovane
