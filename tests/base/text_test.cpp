/*
 * Pins the results of the base helpers for text, number parsing and formatting, dates and hashing.
 * The tests compare calls on literals with fixed answers and share no state, so they can run in
 * any order. The hash and generator answers depend on the exact algorithm, and any change to its
 * steps shows up here.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/hash.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/ticks.h"

using testing::ElementsAre;

TEST(Text, TrimsUnicodeWhiteSpaceButNotTheByteOrderMark) {
    EXPECT_EQ(Trim("\u3000 灵 石\t\u00a0\n"), "灵 石");
    EXPECT_EQ(Trim("\ufeffa"), "\ufeffa");
    EXPECT_TRUE(IsBlank("\u3000\r\n"));
}

// UTF-16 cuts count code units: 道 takes one and 𠮷 a surrogate pair, so a limit of 2 falls inside
// the pair and yields just 道. Grapheme cuts count whole visible characters, so e with its
// combining accent is one and the joined family another.
TEST(Text, CutsNeverSplitACharacter) {
    const std::string name = "道𠮷e\u0301👨‍👩‍👧";
    EXPECT_EQ(Utf16Length("道𠮷"), 3);
    EXPECT_EQ(Utf16Prefix(name, 2), "道");
    EXPECT_EQ(Utf16Prefix(name, 3), "道𠮷");
    EXPECT_EQ(GraphemeCount(name), 4);
    EXPECT_EQ(GraphemePrefix(name, 3), "道𠮷e\u0301");
}

TEST(Text, MalformedTextIsFoundWhereverItFallsInPlainText) {
    const std::string plain(20, 'a');
    // The bound is inclusive, so the last pass appends the sequence after all 20 letters.
    for (size_t at = 0; at <= plain.size(); ++at) {
        EXPECT_FALSE(IsValidUtf8(std::string(plain).insert(at, "\xe9\x81"))) << at;
        EXPECT_FALSE(IsValidUtf8(std::string(plain).insert(at, "\xed\xa0\x80"))) << at;
        EXPECT_TRUE(IsValidUtf8(std::string(plain).insert(at, "道"))) << at;
    }
}

TEST(Text, CutsOfMalformedTextAreStillValid) {
    EXPECT_FALSE(IsValidUtf8("\xe9\x81"));
    // The literal is split before the letter a because a hex escape swallows every hex digit after
    // it.
    for (const std::string_view broken : {"a\xe9\x81",
                                          "\xe9\x81"
                                          "a",
                                          "\xed\xa0\x80道", "\xff\xfe"}) {
        for (int count = 0; count <= 4; ++count) {
            EXPECT_TRUE(IsValidUtf8(Utf16Prefix(broken, count))) << broken << " " << count;
            EXPECT_TRUE(IsValidUtf8(GraphemePrefix(broken, count))) << broken << " " << count;
        }
    }
    // The truncated three-byte sequence becomes one replacement character, not one for each byte.
    EXPECT_EQ(GraphemePrefix("\xe9\x81"
                             "a",
                             1),
              "\ufffd");
}

TEST(Text, Splits) {
    EXPECT_THAT(Split("a||b|", "|"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitNonEmpty("a||b|", "|"), ElementsAre("a", "b"));
    EXPECT_THAT(SplitAny("\n甲\u3000\u3000乙\n", "\n\u3000"), ElementsAre("甲", "乙"));
}

TEST(Text, ParsesOnlyPlainNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), kIntMin);
    for (const char* bad : {"", "2147483648", "1.0", "1,000", "0x10", "+-1", "1e3"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseFloat("1.5e2"), 150.f);
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundAwayToInt(-2.5), -3);
    EXPECT_EQ(TruncateToInt(1e30), kIntMax);
    EXPECT_EQ(FloorToInt64(-1e30), kInt64Min);
    EXPECT_EQ(CeilToInt(std::nan("")), 0);
}

TEST(NumberFormat, ShortensLargeNumbers) {
    // The unit is picked before rounding: 99,999,999 is 9999.9999万 and becomes 10000万, not 1亿.
    const std::pair<int64_t, const char*> cases[] = {
        {9999, "9999"},          {10'000, "1万"},         {15'000, "1.5万"},   {12'345'678, "1234.57万"},
        {99'999'999, "10000万"}, {123'456'789, "1.23亿"}, {-50'000, "-50000"}, {10'050, "1.01万"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatNumber(value), text);
}

TEST(NumberFormat, RoundsDecimalsAsWritten) {
    EXPECT_EQ(FormatDecimal(9.96f, 1), "10");
    EXPECT_EQ(FormatDecimal(0.005, 2), "0.01");
    EXPECT_EQ(FormatDecimal(-0.004, 2), "0");
    EXPECT_EQ(FormatFixed(0.f, 1), "0.0");
}

// A span counts whole units: one measured in a double would be rounded on the way.
template <class Number>
constexpr bool kNoSpanOf = !requires(Number n) {
    Milliseconds(n);
}
&&!requires(Number n) { Seconds(n); }
&&!requires(Number n) { Minutes(n); }
&&!requires(Number n) { Hours(n); }
&&!requires(Number n) { Days(n); };
static_assert(kNoSpanOf<double> && kNoSpanOf<float> && !kNoSpanOf<int> && !kNoSpanOf<int64_t>);

TEST(Ticks, ChinaDaysAndMondayWeeks) {
    // 16:00 UTC is midnight in China, which opens Monday 5 January 2026. One tick earlier is still
    // Sunday, in the week keyed by Monday 29 December.
    const Ticks utc = *ParseUtc("2026-01-04T16:00:00Z");
    EXPECT_EQ(DateKey(ToChinaTime(utc - 1)), "2026-01-04");
    EXPECT_EQ(WeekKey(ToChinaTime(utc - 1)), "2025-12-29");
    EXPECT_EQ(WeekKey(ToChinaTime(utc)), "2026-01-05");
    EXPECT_EQ(ParseDateKey("1970-01-01"), 621'355'968'000'000'000);
    for (const char* bad : {"2026-02-30", "2026-1-05", "0000-01-01", "二〇二六"})
        EXPECT_FALSE(ParseDateKey(bad)) << bad;
}

TEST(Hash, RunsOverUtf16Units) {
    EXPECT_EQ(PositiveHash(""), 18'652'613);
    EXPECT_EQ(Fnv1a("foobar"), 0xbf9cf968u);
    // The emoji is hashed as its two surrogates in turn, starting from 17.
    EXPECT_EQ(Hash31("😀", 17), (17 * 31 + 0xD83D) * 31 + 0xDE00);
}

TEST(Generators, KeepTheirSequences) {
    SeededRandom random(42);
    EXPECT_EQ(random.Next(), 1'434'747'710);
    EXPECT_EQ(random.Next(), 302'596'119);
    // The bounded draw is the third from the same generator, so its answer depends on the two
    // calls before it.
    EXPECT_EQ(random.Next(100), 12);
    EXPECT_EQ(Xorshift32(1), 270'369u);
}
