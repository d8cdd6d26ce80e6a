// Decoding UTF-8: every malformed sequence reads as U+FFFD, never as another character.
#include <gtest/gtest.h>

#include "drawing/text.h"

namespace {

TEST(FromUtf8, DecodesWellFormedTextAndReplacesEveryMalformedSequence) {
    const struct {
        std::string bytes;
        Text text;
    } cases[] = {
        {"a/\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a/\u00E9\u20AC\U0001F600"},
        {"\xC0\xAF", U"\uFFFD"},         // "/" in two bytes
        {"\xE0\x80\xAF", U"\uFFFD"},     // "/" in three bytes
        {"\xF0\x82\x82\xAC", U"\uFFFD"}, // the euro sign in four bytes
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // past U+10FFFF
        {"1\x80"
         "2",
         U"1\uFFFD2"},             // a stray continuation byte
        {"\xC3(", U"\uFFFD("},     // a lead byte without its continuation
        {"7\xE2\x82", U"7\uFFFD"}, // cut at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromUtf8(c.bytes), c.text) << testing::PrintToString(c.bytes);
    EXPECT_EQ(toUtf8(fromUtf8(cases[0].bytes)), cases[0].bytes);
}

} // namespace
