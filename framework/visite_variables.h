// The program variables as the player dumps them: whole numbers, numbers with fractions (a
// float as the shortest text that reads back to it), texts, and arrays of them, a
// two-dimensional array row by row.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "drawing/form.h"
#include "drawing/text.h"
#include "framework/clamped.h"

namespace detail {

template <class T>
constexpr bool isWhole = std::is_same_v<T, Int16> || std::is_same_v<T, Int32> ||
                         (std::is_integral_v<T> && !std::is_same_v<T, bool>);

template <class T> long long whole(const T& x) {
    return static_cast<long long>(x);
}

inline double fractional(float x) {
    return num::singleValue(x);
}
inline double fractional(double x) {
    return x;
}

// The dumped form of one element: a whole number, a number with fractions, or a text.
template <class T> auto element(const T& x) {
    if constexpr (std::is_same_v<T, Text>)
        return x;
    else if constexpr (std::is_floating_point_v<T>)
        return fractional(x);
    else
        return whole(x);
}

template <class T> auto row(const T& arr) {
    std::vector<decltype(element(*std::begin(arr)))> out;
    for (const auto& e : arr)
        out.push_back(element(e));
    return out;
}

template <class T, class = void> struct IsRange : std::false_type {};
template <class T>
struct IsRange<T, std::void_t<decltype(std::begin(std::declval<T&>()))>> : std::true_type {};

} // namespace detail

// Dumps one variable: a scalar, an array, or an array of arrays.
template <class T> void visiteVariable(const VarVisitor& visit, const char* name, const T& x) {
    using namespace detail;
    if constexpr (std::is_same_v<T, Text> || std::is_floating_point_v<T> || isWhole<T>) {
        visit(name, element(x));
    } else {
        using E = std::decay_t<decltype(*std::begin(x))>;
        if constexpr (IsRange<E>::value && !std::is_same_v<E, Text>) {
            int i = 0;
            for (const auto& r : x)
                visit((std::string(name) + "(" + std::to_string(i++) + ")").c_str(), row(r));
        } else {
            visit(name, row(x));
        }
    }
}

template <class Vars> void visiteVariables(Vars& vars, const VarVisitor& visit) {
    auto one = [&](const char* name, auto& x) { visiteVariable(visit, name, x); };
    vars.visit(one);
}
