#include "programs/skovane/generateurs.h"

#include <cstdlib>
#include <utility>

#include "framework/tirages.h"

namespace skovane {

namespace {
Text terme(int n) {
    return (n > 0 ? U"( + " : U"( - ") + num::plainText(std::abs(n)) + U" )";
}

bool estChiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}
} // namespace

Somme ecritParentheses(int a, int b) {
    Somme s;
    s.premierNombre = a;
    s.secondNombre = b;
    s.total = a + b;
    s.textePremier = terme(a);
    s.texteSecond = terme(b);
    s.enonce = s.textePremier + U" + " + s.texteSecond + U" = ";
    s.reponseAttendue = s.total == 0 ? U"( 0 )" : terme(s.total);
    return s;
}

Somme ecritCourte(int a, int b) {
    Somme s;
    s.premierNombre = a;
    s.secondNombre = b;
    s.total = a + b;
    s.textePremier = a < 0 ? U"- " + num::plainText(-a) : num::signedText(a);
    s.texteSecond = b > 0 ? U" +" + num::signedText(b) : U" - " + num::plainText(-b);
    s.enonce = s.textePremier + s.texteSecond + U" = ";
    s.reponseAttendue = (s.total < 0 ? U"- " : U"") + num::plainText(std::abs(s.total));
    return s;
}

Somme sommeParentheses(Random& rnd) {
    auto tire = [&] {
        return tireTantQue([&] { return entierEntre(rnd, -9, 9); }, [](int n) { return n == 0; });
    };
    const int a = tire();
    return ecritParentheses(a, tire());
}

Somme sommeCourte(Random& rnd, const TirageCourt& t) {
    auto tire = [&] {
        int a = entierEntre(rnd, t.magnitudeMin, t.magnitudeMax);
        if (tirageProbabilite(rnd, 0.6)) a = -a;
        int b = entierEntre(rnd, t.magnitudeMin, t.magnitudeMax);
        if (!tirageProbabilite(rnd, a < 0 ? 0.5 : 0.3)) b = -b;
        return std::pair{a, b};
    };
    const auto [a, b] = tireTantQue(tire, [&](std::pair<int, int> x) {
        return t.borne > 0 && std::abs(x.first + x.second) > t.borne;
    });
    return ecritCourte(a, b);
}

EditorOutcome saisieParentheses(Text& reponse, char32_t touche) {
    if (touche == U'\b') {
        if (reponse.size() > 3) reponse.pop_back();
        if (reponse.size() == 3) reponse.pop_back();
    }
    EditorOutcome issue;
    const size_t l = reponse.size();
    if (l < 6) {
        if (touche == U'-' || touche == U'+') {
            if (reponse == U"( ") reponse += Text{touche, U' '};
        } else if (touche == U'0') {
            if (l == 2 || l == 4 || (l > 4 && reponse[4] != U'0')) reponse += touche;
        } else if (estChiffre(touche)) {
            if (reponse == U"( ")
                issue.message = U"n'oublie pas le signe";
            else if (l > 3 && reponse.substr(4) != U"0")
                reponse += touche;
        }
    }
    const bool finie = reponse == U"( 0" || reponse.size() > 4;
    if (finie && (touche == U')' || touche == U'=' || touche == U'\r'))
        issue.verify = true;
    else
        issue.redraw = true;
    return issue;
}

EditorOutcome saisieCourte(Text& reponse, char32_t touche) {
    if (touche == U'\b') reponse.clear();
    if (reponse.size() < 5) {
        if (touche == U'-') {
            if (reponse.empty()) reponse = U"- ";
        } else if (estChiffre(touche)) {
            if (reponse != U"0" && reponse != U"- 0") reponse += touche;
        }
    }
    EditorOutcome issue;
    if (!reponse.empty() && (touche == U'=' || touche == U'\r'))
        issue.verify = reponse != U"- ";
    else
        issue.redraw = true;
    return issue;
}

Text reponseFermee(const Text& reponse) {
    const Text r = reponse == U"( - 0" || reponse == U"( + 0" ? U"( 0" : reponse;
    return r + U" )";
}

Text reponseCourte(const Text& reponse) {
    return reponse == U"- 0" ? U"0" : reponse;
}

} // namespace skovane
