/*
 * Keeps the server's time running on the engine's real time, and derives from it date conversions
 * and the seconds until a given server hour.
 */
#include "frame/net/game/DateModel.h"

#include "engine/scene/Time.h"
#include "runtime/Numeric.h"

namespace qz {
namespace {

constexpr int kMonday = 1;
constexpr int kSunday = 7;

double SecondsUntil(DateTime now, int days, int hour) {
    return (now.Date().AddDays(days).AddHours(hour) - now).TotalSeconds();
}

}  // namespace

// The three clocks are taken together, because ServerLead subtracts the client's time from the
// server's and is right only if both belong to one moment.
void DateModel::SetServerTimestamp(double utc) {
    serverTimestampUtc = utc;
    clientTimestampUtc = GetClientTimestampUtc();
    realtime = engine::Time::Real();
}

double DateModel::GetServerTimestampUtc() const {
    return serverTimestampUtc + (engine::Time::Real() - realtime);
}

DateTime DateModel::ToClientDateTime(std::int64_t t) const {
    return ServerToClientUtcDate(static_cast<double>(t)).ToLocalTime();
}

DateTime DateModel::ToClientDateTime(std::string_view text) const {
    return ToClientDateTime(Truncate<std::int64_t>(DateTimeToTimestamp(DateTime::Parse(text))));
}

DateTime DateModel::ToClientDateTime1(std::string_view text) const {
    return ToClientDateTime(Truncate<std::int64_t>(ToServerTimestampUtc(text)));
}

double DateModel::ToServerTimestampUtc(std::string_view text) const {
    return DateTimeToTimestamp(DateTime::Parse(text)) - serverTimezoneOffset;
}

double DateModel::GetServerDurationToHour(int h) const {
    const DateTime now = GetServerDateTime();
    // At 04:30 the wait for hour 5 is 1800 seconds; at exactly 05:00 it is a whole day, not 0.
    return SecondsUntil(now, now.Hour() < h ? 0 : 1, h);
}

double DateModel::GetServerWeekDurationToHour(int h) const {
    const DateTime now = GetServerDateTime();
    const int day = now.DayOfWeek() == 0 ? kSunday : now.DayOfWeek();
    // Sunday counts as 7, so 8 - day leads to the next Monday: 5 days from Wednesday, 1 from
    // Sunday, and 7 from a Monday whose hour has come.
    return SecondsUntil(now, day == kMonday && now.Hour() < h ? 0 : kSunday + kMonday - day, h);
}

}  // namespace qz
