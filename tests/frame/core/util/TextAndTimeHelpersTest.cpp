/*
 * Checks conversions of times, lists, numbers and bytes by exact results, and the callback
 * wrappers by what they log and how often they run. The server's time zone is shared state: a test
 * that sets it changes what its later conversions return. The other helpers mostly turn text into
 * values and back, so the tests concentrate on malformed input: some calls give a default or no
 * value, others throw.
 */
#include "frame/core/util/ByteHelper.h"
#include "frame/core/util/QZCallback.h"
#include "frame/core/util/StringUtil.h"
#include "frame/core/util/TimeUtil.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

using TimeHelpers = test::EngineTest;
using Callbacks = test::EngineTest;

TEST_F(TimeHelpers, ConvertInTheServerZone) {
    EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(0), DateTime(1970, 1, 1, 8));
    // The fraction of 900 milliseconds is cut, not rounded up to 2.
    EXPECT_EQ(TimeUtil::GetTimestampByDataTime(DateTime(1970, 1, 1, 8, 0, 1, 900)), 1);
    TimeUtil::SetTimeZoneSeconds(0);
    EXPECT_EQ(TimeUtil::GetDataTimeByTimestamp(0), DateTime(1970, 1, 1));
    // This result is in milliseconds and still counts from eight o'clock, even though the zone was
    // set to 0 above.
    EXPECT_EQ(TimeUtil::GetTimestamp(DateTime(1970, 1, 1, 8, 0, 1)), 1000);
    // The date is picked out of the surrounding text but needs colons between its parts. The 31st
    // of February has the right form and fails only later, as a date, hence the other exception.
    EXPECT_EQ(TimeUtil::GetDataTimeByString("at 2024:01:31 12:00:05."), DateTime(2024, 1, 31, 12, 0, 5));
    EXPECT_THROW(TimeUtil::GetDataTimeByString("2024-01-31 12:00:05"), FormatException);
    EXPECT_THROW(TimeUtil::GetDataTimeByString("2024:02:31 12:00:05"), ArgumentException);
}

TEST_F(TimeHelpers, NameDaysByTheServersCalendarWhateverTheDevicesZone) {
    // The sign in these zone names is reversed, so this device is twelve hours behind UTC and has
    // a different date from the server for most of the day.
    setenv("TZ", "Etc/GMT+12", 1);
    tzset();
    Step(1, 5 * 3600);
    const int now = static_cast<int>(TimeHelper::ClientNowSeconds());
    EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(now), "今天 01:00");
    // 3601 seconds before 01:00:00 is 23:59:59 of the day before, and the seconds are cut off.
    // With that moment as the reference, now falls on the next day.
    EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(now - 3601), "昨天 23:59");
    EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(now, now - 3601), "明天 01:00");
    // The 366 days contain a 29th of February, so the date is the same one a year earlier. Being
    // neither yesterday, today nor tomorrow, it is written out with its year.
    EXPECT_EQ(TimeUtil::ConvertTimestampToDateString(now - 366 * 86400), "2023.3.16 01:00");
    EXPECT_EQ(TimeUtil::GetLocationTimeStamp(), now - 28800);
}

TEST_F(TimeHelpers, WriteDatesAndDurations) {
    EXPECT_EQ(TimeUtil::GetDateString(DateTime(2024, 1, 5, 8, 3), true, true), "2024年1月5日 08:03");
    EXPECT_EQ(TimeUtil::GetDateString(DateTime(2024, 1, 5, 8, 3), false, false), "1月5日");
    EXPECT_EQ(TimeUtil::ConvertSecsToTime(3725), "01:02:05");
    // The hours are not wrapped into days: 123 * 3600 + 5 * 60 + 9 = 443109.
    EXPECT_EQ(TimeUtil::ConvertSecsToTime(443109), "123:05:09");
    EXPECT_EQ(TimeUtil::GetTime(90061), std::tuple(1, 1, 1));
    TimeSample::Start("load");
    Step(1, 0.5);
    TimeSample::Stop("other");
    TimeSample::Stop("load");
    EXPECT_EQ(TakeLogs("<color=yellow>[load] consumed time: 0.5 </color>"), 1);
    // TakeLogs removes what it counts, so zero here means that stopping a sample that was never
    // started logged nothing.
    EXPECT_EQ(TakeLogs("consumed"), 0);
}

TEST(TextHelpers, ReadAndWriteListsAndTables) {
    // An element that is empty or no number becomes 0, so the positions of the others are kept.
    // Blank text gives an empty array, and a missing text stays missing.
    EXPECT_THAT(StringUtil::ToIntArray("1;2|x;;4"), Optional(ElementsAre(1, 2, 0, 0, 4)));
    EXPECT_THAT(StringUtil::ToIntArray("  "), Optional(ElementsAre()));
    EXPECT_EQ(StringUtil::ArrayToString(StringUtil::ToIntArray(std::nullopt), ','), std::nullopt);
    // Keys and values alternate, the last key without a value is dropped, and the order of the
    // text is kept. A repeated key or a word that is no number spoils the whole table.
    EXPECT_EQ(StringUtil::DictToString(StringUtil::ToIntDict("2,20,1,10,3", ","), ':', ';'), "2:20;1:10");
    for (const char* bad : {"1;10;1;20", "1;x"}) EXPECT_FALSE(StringUtil::ToIntDict(bad)) << bad;
    // Only parts with exactly one equals sign count: b has none and c has two, while d has an
    // empty value and stays.
    EXPECT_EQ(StringUtil::DictToString(StringUtil::StringToDict("a=1&b&c=1=2&d=", '=', '&'), ':', ';'), "a:1;d:");
    EXPECT_THROW(StringUtil::StringToDict("a=1&a=2", '=', '&'), ArgumentException);
    EXPECT_EQ(StringHelper::ListToString(std::vector{1, 2}), "1,2,");
}

TEST(TextHelpers, MeasureShortenFilterAndCompare) {
    // The two Chinese characters count as 2 each and the letter as 1.
    EXPECT_EQ(StringUtil::GetCharLength("中文a"), 5);
    EXPECT_EQ(StringUtil::NumberToString(1023, 2), "1023");
    EXPECT_EQ(StringUtil::NumberToString(1536, 1), "1.5K");
    // The unit is chosen before rounding: 1048575 is still below 1024 * 1024, so it stays in K and
    // rounds up to 1,024.
    EXPECT_EQ(StringUtil::NumberToString(1048575, 0), "1,024K");
    EXPECT_EQ(StringUtil::NumberToString(1048576, 0), "1M");
    EXPECT_EQ(StringUtil::FilterString("Bad and bAD", "bad|worse", "*"), "* and *");
    // A missing text sorts before an empty one, and a lowercase letter just before its capital.
    // The expected value is the sign of the difference between the positions: -1, 0 or 1.
    const OptionalText ascending[] = {std::nullopt, "", "a", "A", "b"};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) EXPECT_EQ(StringHelper::CompareTo(ascending[i], ascending[j]), (i > j) - (i < j));
    }
}

TEST(ByteHelpers, ConvertHexadecimalAndWriteLittleEndian) {
    Bytes bytes = StringHelper::HexToBytes("0aFF000000");
    EXPECT_EQ(StringUtil::BytesToString(bytes, ' '), "10 255 0 0 0");
    // -255 is FF01, written low byte first, so the bytes become 0A FF 01 FF 00. The format x does
    // not pad, which turns 0A into a and 01 into 1.
    ByteHelper::WriteTo(bytes, 2, std::int16_t{-255});
    EXPECT_EQ(ByteHelper::ToHex(bytes, 1, 4), "FF01FF00");
    EXPECT_EQ(ByteHelper::ToHex(bytes, "x"), "aff1ff0");
    // An int needs four bytes, but only three are left from index 2.
    EXPECT_THROW(ByteHelper::WriteTo(bytes, 2, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(StringHelper::HexToBytes("abc"), ArgumentException);
    EXPECT_THROW(StringHelper::HexToBytes("+1"), FormatException);
}

TEST_F(Callbacks, InTheGuardAreLoggedAndReported) {
    std::vector<std::string> errors;
    const auto onError = [&](const std::string& message) { errors.push_back(message); };
    QZCallback::CallActionWithTryCatch(QZCallback::FunInt([](int) { throw Exception("boom"); }), 7, onError);
    EXPECT_THAT(errors, ElementsAre("boom"));
    EXPECT_EQ(TakeLogs("[CallActionWithTryCatch] Error:boom param:7\nStackTrace:\n"), 1);
    // The guard catches what the action throws but not what the error handler throws. The failure
    // of the null action is still logged first.
    EXPECT_THROW(QZCallback::CallActionWithTryCatch(nullptr, [](const std::string&) { throw IOException(); }),
                 IOException);
    EXPECT_EQ(TakeLogs("[CallActionWithTryCatch] Error:"), 1);
}

TEST_F(Callbacks, ForOneCallRunOnceEvenThroughCopiesAndFromInside) {
    int sum = 0;
    Action once;
    // The inner call to once happens while the first is still running, so the wrapper has to count
    // itself as used before it calls the action, or it would call itself without end. The copy
    // shares that state, so the sum is 2 * 3 a single time.
    once = QZCallback::CreateClosuresForOneCall(QZCallback::CreateClosures(2, 3, [&](int a, int b) {
        sum += a * b;
        once();
    }));
    const Action copy = once;
    copy();
    once();
    EXPECT_EQ(sum, 6);
}

}  // namespace
}  // namespace qz
