// UTF-8 decoding (well-formed, ill-formed and truncated input), stepping and slicing.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Utf8.h"

using namespace morvane;

namespace {

// Every code point Utf8Next yields for S, checking that it never stalls or overruns.
std::vector<char32_t> Decode(std::string_view S) {
    std::vector<char32_t> Out;
    for (std::size_t Pos = 0; Pos < S.size();) {
        const std::size_t Before = Pos;
        Out.push_back(Utf8Next(S, Pos));
        EXPECT_GT(Pos, Before);
        EXPECT_LE(Pos, S.size());
    }
    return Out;
}

constexpr char32_t R = kReplacementChar;

}  // namespace

TEST(Utf8, DecodeTable) {
    struct Case {
        std::string In;
        std::vector<char32_t> Want;
    };
    const Case Cases[] = {
        {"", {}},
        {"Az", {U'A', U'z'}},
        {"\xC2\xB0", {0xB0}},        // the degree sign
        {"\xE2\x82\xAC", {0x20AC}},  // euro sign
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xEF\xBF\xBD", {R}},  // a real U+FFFD
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
        // Ill-formed: one replacement per maximal subpart, the next byte starts afresh.
        {"\x80", {R}},
        {"\xBF\x80", {R, R}},
        {"\xC0\xAF", {R, R}},  // overlong "/"
        {"\xC1\xBF", {R, R}},
        {"\xE0\x80\xAF", {R, R, R}},         // overlong three-byte form
        {"\xED\xA0\x80", {R, R, R}},         // surrogate D800
        {"\xF0\x8F\xBF\xBF", {R, R, R, R}},  // overlong four-byte form
        {"\xF4\x90\x80\x80", {R, R, R, R}},  // above U+10FFFF
        {"\xF5\x80", {R, R}},
        {"\xFF", {R}},
        {"\xE2\x82"
         "A",
         {R, U'A'}},  // cut short by an ASCII byte
        {"\xE2\xE2\x82\xAC", {R, 0x20AC}},
        // Truncated at the end of the string.
        {"\xC3", {R}},
        {"\xE2\x82", {R}},
        {"\xF0\x9F\x98", {R}},
        {"a\xF0", {U'a', R}},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Decode(C.In), C.Want) << testing::PrintToString(C.In);
        EXPECT_EQ(Utf8Length(C.In), C.Want.size());
        const bool Valid =
            std::find(C.Want.begin(), C.Want.end(), R) == C.Want.end() || C.In == "\xEF\xBF\xBD";
        EXPECT_EQ(Utf8IsValid(C.In), Valid) << testing::PrintToString(C.In);
    }
}

TEST(Utf8, NextAtEndLeavesPositionAlone) {
    std::size_t Pos = 2;
    EXPECT_EQ(Utf8Next("ab", Pos), 0u);
    EXPECT_EQ(Pos, 2u);
}

TEST(Utf8, PrevMirrorsNext) {
    const std::string Samples[] = {
        "a\xC2\xB0"
        "b\xF0\x9F\x98\x80",
        "\xE2\x82\xE2\x82\xAC\x80\x80", "\xF0\x80\xC3", "\xE2\x82\xAC\x80\xBF\xBF\xBF"};
    for (const std::string& S : Samples) {
        std::vector<std::size_t> Starts;
        for (std::size_t Pos = 0; Pos < S.size(); Utf8Next(S, Pos)) Starts.push_back(Pos);
        std::size_t Pos = S.size();
        for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
            Pos = Utf8Prev(S, Pos);
            EXPECT_EQ(Pos, *It) << testing::PrintToString(S);
        }
        EXPECT_EQ(Utf8Prev(S, 0), 0u);
    }
}

TEST(Utf8, Encode) {
    EXPECT_EQ(Utf8Encode(U'A'), "A");
    EXPECT_EQ(Utf8Encode(0xB0), "\xC2\xB0");
    EXPECT_EQ(Utf8Encode(0x7FF), "\xDF\xBF");
    EXPECT_EQ(Utf8Encode(0x800), "\xE0\xA0\x80");
    EXPECT_EQ(Utf8Encode(0x1F600), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8Encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf8Encode(0x110000), "\xEF\xBF\xBD");
    // Every scalar value survives a round trip.
    for (char32_t C = 0; C <= 0x10FFFF; C += (C < 0x3000 ? 1 : 0x101)) {
        if (C >= 0xD800 && C <= 0xDFFF) continue;
        const std::string S = Utf8Encode(C);
        std::size_t Pos = 0;
        ASSERT_EQ(Utf8Next(S, Pos), C);
        ASSERT_EQ(Pos, S.size());
    }
}

TEST(Utf8, OffsetsAndCopy) {
    const std::string S =
        "a\xC2\xB0"
        "b\xE2\x82\xAC";  // a ° b €
    EXPECT_EQ(Utf8Offset(S, 0), 0u);
    EXPECT_EQ(Utf8Offset(S, 2), 3u);
    EXPECT_EQ(Utf8Offset(S, 3), 4u);
    EXPECT_EQ(Utf8Offset(S, 4), S.size());
    EXPECT_EQ(Utf8Offset(S, 99), S.size());
    EXPECT_EQ(Utf8Copy(S, 1, 2),
              "\xC2\xB0"
              "b");
    EXPECT_EQ(Utf8Copy(S, 3, 99), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8Copy(S, 9, 1), "");
    EXPECT_EQ(Utf8Copy("\xE2\x82"
                       "x",
                       1, 1),
              "x");  // a broken sequence counts as one
    EXPECT_EQ(Utf8Sanitize("a\xE2\x82"
                           "b\xFF"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}
