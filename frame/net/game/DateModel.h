#pragma once

#include "frame/core/model/QZModel.h"
#include "runtime/text/DateTime.h"

namespace qz {

/// The server's clock: its time at the last synchronisation plus the real time since, whatever is done to the
/// device's clock. Timestamps are seconds since 1970-01-01; without "Utc" in the name, local time is read as UTC.
class DateModel : public QZModel {
    QZ_TYPE(DateModel, QZModel, "QZFrame.DateModel")

public:
    void SetServerTimestamp(double utc);
    /// Seconds from the server's UTC to its local time.
    double ServerTimezoneOffset() const { return serverTimezoneOffset; }
    void SetServerTimezoneOffset(double offset) { serverTimezoneOffset = offset; }

    double GetServerTimestampUtc() const;
    double GetServerTimestamp() const { return GetServerTimestampUtc() + serverTimezoneOffset; }
    DateTime GetServerDateTimeUtc() const { return TimestampToDateTime(GetServerTimestampUtc()); }
    DateTime GetServerDateTime() const { return TimestampToDateTime(GetServerTimestamp()); }
    bool IsReachedServerTime(std::int64_t t) const { return GetServerTimestampUtc() >= static_cast<double>(t); }
    double GetClientTimestampUtc() const { return DateTimeToTimestamp(DateTime::UtcNow()); }
    double GetClientTimestamp() const { return DateTimeToTimestamp(DateTime::Now()); }

    DateTime TimestampToDateTime(double t) const { return startTimestamp.AddSeconds(t); }
    double DateTimeToTimestamp(DateTime d) const { return (d - startTimestamp).TotalSeconds(); }
    /// What the other side's clock shows at that moment.
    DateTime ClientToServerUtcDate(DateTime d) const {
        return TimestampToDateTime(DateTimeToTimestamp(d) + ServerLead());
    }
    DateTime ServerToClientUtcDate(double t) const { return TimestampToDateTime(t - ServerLead()); }
    DateTime ToServerDateTimeUtc(double t) const { return TimestampToDateTime(t); }
    DateTime ToServerDateTime(double t) const { return TimestampToDateTime(t + serverTimezoneOffset); }

    /// The device's local time at a server UTC time, given in seconds or as a date.
    DateTime ToClientDateTime(std::int64_t t) const;
    DateTime ToClientDateTime(std::string_view text) const;
    /// The same for a date in the server's local time.
    DateTime ToClientDateTime1(std::string_view text) const;
    /// Of a date in the server's local time.
    double ToServerTimestampUtc(std::string_view text) const;
    /// The start of the device's day at a server UTC time.
    double ToYMDClientTimestamp(std::int64_t t) const { return DateTimeToTimestamp(ToClientDateTime(t).Date()); }

    /// Seconds until it is next midnight, that hour, and that hour of a Monday, in the server's local time.
    double GetServerDurationToZero() const { return GetServerDurationToHour(0); }
    double GetServerDurationToHour(int h) const;
    double GetServerWeekDurationToHour(int h) const;
    /// Not a duration: the timestamp at which the device's day began.
    double GetClientTodayDurationToZero() const { return DateTimeToTimestamp(DateTime::Now().Date()); }

private:
    double ServerLead() const { return serverTimestampUtc - clientTimestampUtc; }

    const DateTime startTimestamp = DateTime::UnixEpoch();
    double serverTimezoneOffset = 0;
    /// The three clocks at the last synchronisation.
    double serverTimestampUtc = 0;
    double clientTimestampUtc = 0;
    double realtime = 0;
};

}  // namespace qz
