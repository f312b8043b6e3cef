#pragma once

#include "runtime/text/DateTime.h"

namespace qz {

/// Arithmetic and texts on 32-bit Unix seconds, against the server's clock. Dates are in the device's zone.
class TimeTools {
public:
    static int serverTime();
    /// With the zone's offset, as SystemManager::GetCurrentClientTime.
    static int clientTime();

    static bool isExpire(int t) { return serverTime() >= t; }
    static int getCurCountdown(int t);
    /// Whole days since `t`.
    static int calculateDayByTime(int t);
    /// Whole minutes since `t`, despite its name.
    static int calculateSecondByTime(int t);

    /// "02:05" and "01:02:05".
    static std::string formatSecondToMS(int time);
    static std::string formatSecondToHMS(int time);

    static DateTime timeStampToDateTime(std::int64_t timeStamp);
    /// The same, logging a negative time as an error.
    static DateTime UnixTimeToDateTime(std::int64_t time);
    static std::string formatDate(std::int64_t timeStamp, std::string_view format) {
        return timeStampToDateTime(timeStamp).ToString(format);
    }

    /// Whole days between two times, and between their dates; never negative.
    static int calculateDays(int timeStampDate, int timeStampEnd);
    static int calculateNaturalDays(int startTimeStamp, int endTimeStamp);
    static int calculateDaysByServerTime(int t) { return calculateDays(t, serverTime()); }
    static int calculateNaturalDaysByServerTime(int t) { return calculateNaturalDays(t, serverTime()); }
    static bool isToday(int ts) { return calculateNaturalDaysByServerTime(ts) == 0; }
};

/// Remembers a moment.
class DT {
public:
    static void StartTime(std::string_view /*log*/) { lastDateTime = DateTime::Now(); }
    static void ToTime(std::string_view log) { StartTime(log); }

    static inline DateTime lastDateTime;
};

}  // namespace qz
