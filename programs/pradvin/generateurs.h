// Pradvin's questions: plain functions of the score (or the run) and the random source. Each
// reseeds the source first, then draws in a fixed order.
#pragma once

#include <array>
#include <vector>

#include "drawing/random.h"
#include "drawing/text.h"

namespace pradvin {

// A record question: operation 1 addition, 2 subtraction, 3 multiplication, 4 division.
struct QuestionRecord {
    int operation = 0;
    int reponseAttendue = 0;
    Text enonce;
};

// reussies: right answers per operation (index 1 to 4); an operation with 5 is not drawn.
QuestionRecord genereQuestionRecord(const std::array<int, 5>& reussies, Random& rnd);

// An addition or a subtraction and its two guided steps (tens, then units).
struct QuestionAddition {
    bool addition = true;
    int a = 0, bt = 0, bu = 0; // first number, tens and units of the second
    Text enonce;               // without blanks: "34+25"
    int valeurAttendue = 0;
    Text etape2, etape3;
    int resultatIntermediaire = 0;
};
QuestionAddition genereQuestionAddition(int score, Random& rnd);

// A two-digit number times a digit, and its column correction.
struct QuestionMultiplication {
    int ordre = 1; // 1: the two-digit number first; 2: the factor first
    int a = 0, facteur = 0;
    Text enonce, etape2, etape3; // "47x3", "40x3", "7x3"
    std::array<int, 5> valeursEtapes{};
};
QuestionMultiplication genereQuestionMultiplication(int score, Random& rnd);

// An exact division by a digit, and the digits of its long division.
struct QuestionDivision {
    int quotient = 0, diviseur = 0, dividende = 0;
    Text enonce; // "144 : 4"; a dividend above 999 has its thousands apart: "1 044 : 9"
    std::vector<Text> chiffresQuotient, chiffresDividende, restes; // from the left
};
QuestionDivision genereQuestionDivision(int score, Random& rnd);

} // namespace pradvin
