#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Reflection.h"

namespace qz {

/// A length of time in ticks of 100 ns. Leaving the 64-bit range throws OverflowException.
class TimeSpan {
    QZ_STRUCT(TimeSpan, "TimeSpan")

    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }

    std::int64_t Ticks() const { return ticks_; }
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    static TimeSpan From(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

/// A date and time of day without a zone, in ticks since 0001-01-01.
/// Anything outside the years 1 to 9999 throws ArgumentOutOfRangeException.
class DateTime {
    QZ_STRUCT(DateTime, "DateTime")

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    /// Local time.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    static int DaysInMonth(int year, int month);

    /// Reads year-month-day or month/day/year ("-", "/" or "." between), then an optional time after a blank or "T".
    static std::optional<DateTime> TryParse(std::string_view text);
    /// The same, throwing FormatException.
    static DateTime Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    int DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    /// Takes this as UTC and gives the time in the machine's zone, and the other way round.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// Patterns are made of yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff and tt;
    /// quoted text and a character after a back slash stand as they are.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks_) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(ticks_) - span).Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace qz
