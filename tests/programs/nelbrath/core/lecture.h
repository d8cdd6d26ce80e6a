// The shared reading of typed lines, and a source on a clock that never moves.
#pragma once

#include <cstdint>

#include "tests/support/lecture_algebre.h"

// A source on a clock that never moves: the generators must still draw new questions.
inline Random source(std::uint64_t graine) {
    return Random(graine, [] { return 43200.0; });
}
