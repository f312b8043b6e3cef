/*
 * Pins down the text layer by exact results: formatting and parsing, conversion of floats to
 * integers, UTF-8 text measured in UTF-16 units, regular expressions, and dates. Malformed input
 * is expected to throw, or to give nullopt from the Try forms. The zone tests set TZ, which the
 * whole process shares, so each sets or clears it before it converts.
 */
#include "runtime/text/Text.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "runtime/Numeric.h"
#include "runtime/text/DateTime.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"

namespace qz {
namespace {

using testing::ElementsAre;

TEST(Format, WritesEachPattern) {
    // Each row holds a format, its argument and the result. Halves round away from zero, so 4.5
    // gives "05" and 0.25 gives "0.3". Even 0.005f, which is stored slightly below 0.005, gives
    // "0.01". A value that rounds to zero loses its minus sign.
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"{{{0}}}", 7, "{7}"},
        {"{0,4}|{0,-4}|", "ไ", "   ไ|ไ   |"},
        {"{0}", true, "True"},
        {"[{0}]", nullptr, "[]"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:00}", 123, "123"},
        {"{0:00}", 4.5, "05"},
        {"{0:#0.00}", 0.005f, "0.01"},
        {"{0:#0.00}", 99.999, "100.00"},
        {"{0:#0.00}", -0.001, "0.00"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:#,##0}", 1000, "1,000"},
        {"{0:0%}", 0.256, "26%"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N3}", -1234, "-1,234.000"},
        {"{0:F1}", 0.25, "0.3"},
        {"{0:X8}", 0xBEEFu, "0000BEEF"},
        {"{0:x}", -1, "ffffffff"},
        {"{0}", INT64_MIN, "-9223372036854775808"},
        {"{0}", 0.1f, "0.1"},
        {"{0}", 100.0, "100"},
        {"{0}", 1e-5, "1E-05"},
        {"{0}", 1.5e20, "1.5E+20"},
        {"{0}", NAN, "NaN"},
        {"{0:yyyy_MM_dd HH:mm}", DateTime(2024, 2, 9, 3, 4), "2024_02_09 03:04"}};
    for (const auto& [format, value, expected] : cases) EXPECT_EQ(Format(format, value), expected) << format;
    // With a single argument, index 1 is already out of range.
    for (const char* bad : {"{", "}", "{1}", "{x}", "{0,x}", "{\"a\":1}", "{0:Q}"})
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
}

TEST(Parse, TakesWholeNumbersOnly) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150.f);
    EXPECT_EQ(TryParse<bool>("TRUE"), true);
    // The last case is one more than the largest int.
    for (const char* bad : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_EQ(TryParse<int>(bad), std::nullopt) << bad;
    EXPECT_THROW(Parse<double>("1,5"), FormatException);
}

TEST(Numeric, TruncatesEveryFloat) {
    EXPECT_EQ(Truncate(-1.9f), -1);
    // A plain cast of NaN or of an out-of-range float is undefined; here NaN gives 0 and the rest
    // clamp to the target type's limits.
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate(3e9f), INT32_MAX);
    EXPECT_EQ(Truncate<std::uint8_t>(-3.f), 0);
    // Halves go to the even neighbour here, unlike in Format.
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Text, CountsUtf16UnitsAndNeverCutsACharacter) {
    const std::string text = "a中😀b";
    EXPECT_EQ(Utf16Length(text), 5);
    // Three units end between the two halves of the emoji, so it is left out whole.
    EXPECT_EQ(Utf16Substring(text, 0, 3), "a中");
    EXPECT_EQ(Utf16Substring(text, 2), "😀b");
    EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
    // The leading byte order mark is dropped, and the invalid byte becomes one replacement
    // character.
    EXPECT_EQ(DecodeUtf8("\xEF\xBB\xBFz\xFFz"), "z\uFFFDz");
    EXPECT_THAT(SplitLines("a\r\n\nb\r"), ElementsAre("a", "", "b"));
}

TEST(Regex, FindsGroupsAndSurvivesHostileText) {
    const Regex entry(R"((?m)\s*(.+?)\s*=\s*(.+?)\s*$)");
    const auto matches = entry.FindAll("a = 1\r\n名=二\n");
    ASSERT_EQ(matches.size(), 2u);
    EXPECT_EQ(matches[1].Group(1).value + matches[1].Group(2).value, "名二");
    // The empty matches fall before and after the two-byte letter, not between its bytes.
    EXPECT_EQ(Regex("x*").Replace("é", "-"), "-é-");
    // A matcher that recursed for each character could run out of stack here; one that tried every
    // split of the next pattern would face about 2^59 of them.
    EXPECT_TRUE(Regex("^(a|b)*$").IsMatch(std::string(100'000, 'a')));
    EXPECT_FALSE(Regex("^(a+)+$").IsMatch(std::string(60, 'a') + "!"));
    EXPECT_THROW(Regex("("), ArgumentException);
}

TEST(DateTime, CoversTheYears1To9999) {
    // Ticks are 100 nanoseconds counted from the start of year 1, which is also the default value,
    // so one second less is out of range.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).ToString("dddd yyyy-MM-dd'T'hh:mm:ss.fff tt"),
              "Friday 9999-12-31T11:59:59.999 PM");
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:00:00").AddHours(2), DateTime(2024, 2, 29, 1));
    EXPECT_EQ(DateTime::TryParse("2023-02-29"), std::nullopt);
    EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime().AddDays(1e300), OverflowException);
}

TEST(DateTime, FollowsTheZoneThroughItsSummerTime) {
    setenv("TZ", "Europe/Berlin", 1);
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 30).ToLocalTime(), DateTime(2024, 3, 31, 1, 30));
    // Berlin's clocks jump from 02:00 to 03:00 at 01:00 UTC that day, so 01:30 UTC is already two
    // hours ahead.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocalTime(), DateTime(2024, 3, 31, 3, 30));
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToUniversalTime(), DateTime(2024, 3, 31, 0, 30));
    // A zone set later is followed from the next conversion on.
    setenv("TZ", "Asia/Tokyo", 1);
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocalTime(), DateTime(2024, 3, 31, 10, 30));
    setenv("TZ", "UTC", 1);
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30).ToLocalTime(), DateTime(2024, 3, 31, 1, 30));
}

TEST(DateTime, ConvertsOnSeveralThreadsAtOnce) {
    // As the log does from the main thread and from workers, in the machine's own zone; the thread sanitizer's preset
    // checks that this is clean.
    unsetenv("TZ");
    const DateTime winter(2024, 1, 10, 12);
    const DateTime summer(2024, 7, 10, 12);
    // These reference results are taken before any thread starts, and TZ stays untouched while
    // they run, since changing the environment races with its readers.
    const DateTime winterHere = winter.ToLocalTime();
    const DateTime summerHere = summer.ToLocalTime();
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                wrong += winter.ToLocalTime() != winterHere || summer.ToLocalTime() != summerHere ||
                         summerHere.ToUniversalTime() != summer;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace qz
