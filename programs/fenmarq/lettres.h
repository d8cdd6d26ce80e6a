// Fenmarq's pure pieces: numbers drawn by their count of digits and written in French words,
// the answer typed in figures grouped by three, the verdicts and the score text.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "drawing/random.h"
#include "drawing/text.h"
#include "framework/line_editor.h"

namespace fenmarq {

// The word lists: units 1 to 9, ten to nineteen, the tens 2 to 9.
struct ListesMots {
    std::array<Text, 10> unites, dix, dizaines;
};
extern const ListesMots kListesMots;

// The words of n, 1 to 999, two blanks between words.
Text centainesEnLettres(int n, const ListesMots& mots);

// A number of `taille` or `taille` - 1 digits, in words and in the answer form.
struct NombreTire {
    std::array<int, 13> chiffre{}; // 1 the units ... 12
    int tailleNombreTire = 0;      // the index of the highest non-zero digit
    std::array<int, 5> groupe{};   // 1 the units ... 4 the milliards
    std::array<Text, 5> motsGroupe, nomGroupe;
    Text texteCentaines; // the words of the last group put into words
    Text reponseAttendue, modele;
};

// Each digit of the level is non-zero with probability 0.3; drawn again, the source reseeded
// from its clock each time, until one of the two highest is not zero.
std::array<int, 13> tireChiffres(int taille, Random& rnd);
// The groups, their words and names, the expected answer and its pattern.
NombreTire decritNombre(const std::array<int, 13>& chiffre, const ListesMots& mots);
NombreTire genereNombre(int taille, Random& rnd, const ListesMots& mots);

// The number in words as printed, from the milliards down.
Text enLettres(const NombreTire& n);
// Its printed width, the running sum rounded at each group.
int largeurTexte(const NombreTire& n, const std::function<double(const Text&)>& largeur);

// The typed answer after a key other than Enter and Esc, with the message it gets (empty:
// none); the line is always redrawn. longueurAttendue: the characters of the expected answer.
struct Saisie : EditorOutcome {
    Text reponse;
};
Saisie saisitReponse(const Text& reponse, char32_t touche, std::size_t longueurAttendue);

// A wrong answer at attempt 1 or 2: the message shown, and what texteMessage holds after it.
struct Faux {
    Text message;
    Text texteMessage;
};
Faux messageFaux(const Text& reponse, const Text& reponseAttendue, int essai, int tailleNombreTire);

// "Score = " with the rounded percentage and " %".
Text texteScorePourcent(int points, int pointsPossibles);

inline constexpr char32_t kEspaces[] = U"n'oublie pas les espaces";
inline constexpr char32_t kZero[] = U"ne commence pas par un zéro";
inline constexpr char32_t kEntree[] = U"appuie sur ENTREE, si tu veux valider ta réponse";
inline constexpr char32_t kChiffres[] = U"utilise les chiffres";
inline constexpr char32_t kRegroupe[] = U"Faux, regroupe les chiffres par 3 à partir des unités";
inline constexpr char32_t kVoirReponse[] = U"appuie sur une touche pour voir la bonne réponse";

} // namespace fenmarq
