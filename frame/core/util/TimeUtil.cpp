/*
 * Converts between timestamps and calendar dates through a cached epoch, the start of 1970 shifted
 * by the server zone's offset. The cache is filled on first use and again whenever the offset is
 * set; adding a timestamp to it gives server time, and subtracting it leads back. The stopwatches
 * at the end are independent of this and read the engine's real time, one from a single start
 * value and the others from a table keyed by name.
 */
#include "frame/core/util/TimeUtil.h"

#include "engine/platform/Console.h"
#include "engine/scene/Time.h"
#include "runtime/Immortal.h"
#include "runtime/Numeric.h"
#include "runtime/OrderedMap.h"
#include "runtime/text/Format.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"

namespace qz {
namespace {

OrderedMap<std::string, double>& SampleStarts() {
    static Immortal<OrderedMap<std::string, double>> ms_sample_dict;
    return *ms_sample_dict;
}

float SecondsSince(double start) {
    // Subtracts in double and narrows only the result, since a float clock would lose fine steps
    // as it grows.
    return static_cast<float>(engine::Time::Real() - start);
}

}  // namespace

void TimeUtil::SetTimeZoneSeconds(int seconds) {
    ms_time_zone_second = seconds;
    // Has to use the GMT variant: GetDataTimeByTimestamp asks Date1970, which would call back here
    // while the flag is still unset. With 28800 seconds the epoch becomes 1970-01-01 08:00.
    ms_date1970 = GetGMTDataTimeByTimestamp(seconds);
    init_date1970 = true;
}

DateTime TimeUtil::Date1970() {
    if (!init_date1970) SetTimeZoneSeconds(ms_time_zone_second);
    return ms_date1970;
}

DateTime TimeUtil::GetDataTimeByString(std::string_view time) {
    const auto match = Regex(R"((\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2}))").Find(time);
    if (!match) throw FormatException(Format("\"{0}\" holds no date and time", time));
    const auto part = [&](int number) { return Parse<int>(match->Group(number).value); };
    return {part(1), part(2), part(3), part(4), part(5), part(6)};
}

int TimeUtil::GetTimestampByDataTime(DateTime dateTime) {
    return Truncate((dateTime - Date1970()).TotalSeconds());
}

std::int64_t TimeUtil::GetTimestamp(DateTime dateTime) {
    return (dateTime - DateTime(1970, 1, 1, 8)).Ticks() / TimeSpan::kTicksPerMillisecond;
}

std::int64_t TimeUtil::GetLocationTimeStamp() {
    // Both sides carry the device's offset, which cancels when it is the same on both dates. What
    // remains is Unix time less the server offset, 28800 lower at the default of 8 hours.
    return (DateTime::Now() - Date1970().ToLocalTime()).Ticks() / TimeSpan::kTicksPerSecond;
}

TimeSpan TimeUtil::GetDateTimeSpan(DateTime dateTime1, DateTime dateTime2) {
    return std::max(dateTime1, dateTime2) - std::min(dateTime1, dateTime2);
}

std::string TimeUtil::ConvertTimestampToDateString(int timestamp, int now_timestamp) {
    const DateTime time = GetDataTimeByTimestamp(timestamp);
    // The present is shifted into the server zone as well, so that both dates change day at the
    // same moment.
    const DateTime now =
        now_timestamp != 0 ? GetDataTimeByTimestamp(now_timestamp) : DateTime::UtcNow().AddSeconds(TimeZoneSeconds());
    // Compares calendar days, not spans of 24 hours: 00:01 seen from 23:59 the evening before is
    // already tomorrow.
    switch ((time.Date() - now.Date()).Days()) {
        case -1: return "昨天 " + time.ToString("HH:mm");
        case 0: return "今天 " + time.ToString("HH:mm");
        case 1: return "明天 " + time.ToString("HH:mm");
        default: return time.ToString("yyyy.M.d HH:mm");
    }
}

std::string TimeUtil::GetDateString(DateTime date, bool include_time, bool include_year) {
    std::string text = Format("{0}月{1}日", date.Month(), date.Day());
    if (include_year) text = Format("{0}年{1}", date.Year(), text);
    if (include_time) text += date.ToString(" HH:mm");
    return text;
}

std::string TimeUtil::ConvertSecsToTime(int iLeftSecs) {
    // Two digits are a minimum: 360000 seconds give "100:00:00".
    return Format("{0:D2}:{1:D2}:{2:D2}", iLeftSecs / 3600, iLeftSecs / 60 % 60, iLeftSecs % 60);
}

std::tuple<int, int, int> TimeUtil::GetTime(int timeData) {
    // Leftover seconds are dropped: 93784 gives 1 day, 2 hours and 3 minutes, without the last 4
    // seconds.
    return {timeData / 86400, timeData / 3600 % 24, timeData / 60 % 60};
}

std::int64_t TimeHelper::ClientNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

void TimeSample::SimpleStart() {
    ms_begin_time = engine::Time::Real();
}

float TimeSample::SimpleStop() {
    return SecondsSince(ms_begin_time);
}

void TimeSample::Start(const std::string& sample_name) {
    SampleStarts().Set(sample_name, engine::Time::Real());
}

void TimeSample::Stop(const std::string& sample_name) {
    // The entry stays in the table, so another Stop measures from the same Start again.
    const double* start = SampleStarts().Find(sample_name);
    if (!start) return;
    engine::Console::Log(Format("<color=yellow>[{0}] consumed time: {1} </color>", sample_name, SecondsSince(*start)));
}

}  // namespace qz
