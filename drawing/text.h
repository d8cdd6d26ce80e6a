// Texts of the suite: Unicode strings indexed by character ("²", "é" count as one).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

using Text = std::u32string;
using TextView = std::u32string_view;

// Malformed sequences (stray bytes, overlong forms, surrogates) each read as U+FFFD.
Text fromUtf8(std::string_view utf8);
std::string toUtf8(TextView text);

// Number helpers shared by every program.
namespace num {

// Nearest whole number, halves to the even neighbour.
long long roundHalfEven(double x);
// Whole part towards minus infinity.
long long wholePart(double x);
// " 5" for 5, "-3" for -3; decimals with "." and no useless zeros.
Text signedText(double x);
// "5", "-3": the signed text without its leading blank.
Text plainText(double x);
// Leading number of a text: blanks skipped, "." decimal point, 0 when there is none.
double numericValue(TextView text);
// A number as printed on a surface: its signed text with "," and one trailing blank.
Text printedNumber(double x);

// A 32-bit float's digits are the shortest that read back to the same float: 12.3f gives
// "12.3", not the digits of the double nearest to it. Only a float takes these overloads;
// whole numbers keep going to the double ones.
Text singlePlainText(float x);
template <std::same_as<float> F> Text plainText(F x) {
    return singlePlainText(x);
}
template <std::same_as<float> F> Text signedText(F x) {
    return x < 0 ? singlePlainText(x) : U" " + singlePlainText(x);
}
template <std::same_as<float> F> Text printedNumber(F x) {
    Text s = signedText(x);
    for (auto& c : s)
        if (c == U'.') c = U',';
    return s + U" ";
}
// The double that reads as a float's shortest text (12.3f: 12.3).
double singleValue(float x);

} // namespace num
