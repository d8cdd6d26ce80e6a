// The bound on a window state's requests: refusals since the state last came, never requests.
#include <gtest/gtest.h>

#include <string>

#include "drawing/window_system.h"

namespace {

struct Case {
    const char* name;
    // a: asked, g: granted, c: cleared (a new kind, display or window manager)
    const char* steps;
    bool answerTimeOver; // every request's time has passed, or none has
    bool mayAsk, refused;
};

const Case kCases[] = {
    {"none asked", "", true, true, false},
    {"one refused", "a", true, true, false},
    {"three refused", "aaa", true, false, true},
    {"the third still within its time", "aaa", false, false, false},
    {"granted at every change of kind, however many", "agagagagagagagagagagag", true, true, false},
    {"two refused, granted, then two refused", "aagaa", true, true, false},
    {"granted, then three refused", "gaaa", true, false, true},
    {"refused, then asked anew", "aaac", true, true, false},
};

TEST(StateAsks, AreBoundedByRefusalsSinceTheStateLastCame) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        StateAsks asks(3, c.answerTimeOver ? 0 : 3'600'000);
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'a') asks.asked();
            if (*s == 'g') asks.granted();
            if (*s == 'c') asks.clear();
        }
        EXPECT_EQ(asks.mayAsk(), c.mayAsk);
        EXPECT_EQ(asks.refused(), c.refused);
    }
}

} // namespace
