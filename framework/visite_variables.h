// The program variables as the player dumps them.
#pragma once

#include <type_traits>

#include "drawing/app.h"

template <class Vars> void visiteVariables(Vars& vars, const VarVisitor& visit) {
    auto one = [&](const char* name, auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, Text>) {
            visit(name, x);
        } else if constexpr (std::is_same_v<T, Int16> || std::is_same_v<T, Int32>) {
            visit(name, static_cast<long long>(x));
        } else if constexpr (std::is_same_v<typename T::value_type, Text>) {
            visit(name, std::vector<Text>(x.begin(), x.end()));
        } else {
            std::vector<long long> out;
            for (auto& e : x)
                out.push_back(static_cast<long long>(e));
            visit(name, out);
        }
    };
    vars.visit(one);
}
