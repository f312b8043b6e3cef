#pragma once

#include <tuple>

#include "runtime/text/DateTime.h"

namespace qz {

/// Unix timestamps as dates of the game server's zone, and dates and durations as display text. Main thread only.
class TimeUtil {
public:
    /// The server zone's offset east of UTC; 8 hours at first.
    static int TimeZoneSeconds() { return ms_time_zone_second; }
    static void SetTimeZoneSeconds(int seconds);
    /// Timestamp 0 in the server zone.
    static DateTime Date1970();

    static DateTime GetDataTimeByTimestamp(int timestamp) { return Date1970().AddSeconds(timestamp); }
    static DateTime GetGMTDataTimeByTimestamp(int timestamp) { return DateTime::UnixEpoch().AddSeconds(timestamp); }
    /// The first "2024:01:31 12:00:00" in the text; throws when there is none or it is no date.
    static DateTime GetDataTimeByString(std::string_view time);
    static int GetTimestampByDataTime(DateTime dateTime);
    /// Milliseconds, for a date that is 8 hours east of UTC whatever the server zone.
    static std::int64_t GetTimestamp(DateTime dateTime);
    /// Seconds of the device's local clock since Date1970 taken as UTC. Not Unix time, but stored in files.
    static std::int64_t GetLocationTimeStamp();
    /// Never negative.
    static TimeSpan GetDateTimeSpan(DateTime dateTime1, DateTime dateTime2);

    /// "今天 08:03" within a day of `now_timestamp` (0 is the present), else "2024.1.5 08:03".
    static std::string ConvertTimestampToDateString(int timestamp, int now_timestamp = 0);
    static std::string GetDateString(DateTime date, bool include_time, bool include_year);
    /// "01:02:05"; the hours do not wrap.
    static std::string ConvertSecsToTime(int iLeftSecs);
    /// Seconds as days, hours and minutes.
    static std::tuple<int, int, int> GetTime(int timeData);

private:
    static inline DateTime ms_date1970;
    static inline int ms_time_zone_second = 8 * 3600;
    static inline bool init_date1970 = false;
};

/// Unix time, for any thread.
class TimeHelper {
public:
    /// Milliseconds.
    static std::int64_t ClientNow();
    static std::int64_t Now() { return ClientNow(); }
    static std::int64_t ClientNowSeconds() { return ClientNow() / 1000; }
};

/// Stopwatches for timing code, in real seconds. Main thread only.
class TimeSample {
public:
    static void SimpleStart();
    static float SimpleStop();
    static void Start(const std::string& sample_name);
    /// Writes the time since Start to the console; nothing for a name that was never started.
    static void Stop(const std::string& sample_name);

private:
    static inline double ms_begin_time = 0;
};

}  // namespace qz
