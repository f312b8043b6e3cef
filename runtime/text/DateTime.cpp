/*
 * Converts between tick counts and calendar fields, text and local time, all in 64-bit ticks of
 * 100 ns. The calendar work goes through std::chrono day counts from the first day of year 1, and
 * the time of day is the remainder within a day. Local time asks the C library for the zone offset
 * through one shared, locked object. Results outside the supported range throw, except zone
 * shifts, which are clamped.
 */
#include "runtime/text/DateTime.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "runtime/Clock.h"
#include "runtime/Immortal.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"

namespace qz {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The first tick past the year 9999, so valid ticks run from 0 to kEndTicks - 1. That is 3,652,059
// days or about 3.16e18 ticks, roughly a third of the 64-bit range.
constexpr std::int64_t kEndTicks =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay;

[[noreturn]] void ThrowInvalidDate() {
    throw ArgumentOutOfRangeException("The date or time is out of range");
}

[[noreturn]] void ThrowTooLong() {
    throw OverflowException("The time span is too long");
}

bool Within(int value, int low, int high) {
    return low <= value && value <= high;
}

// Needs ticks of zero or more, as DateTime guarantees: division truncates towards zero and would
// put a negative time on the wrong day.
chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

/// The machine's zone. The C library reads it by tzset(), which rewrites its zone tables (and with TZ unset frees and
/// allocates in every call), so that is called under the lock that every conversion takes, and only when the zone can
/// have changed: when TZ has, or, with TZ unset, when the zone file has been replaced or rewritten. The file is looked
/// at once a second at most, so that most lines of the log ask the system nothing.
class LocalZone {
public:
    std::tm Convert(std::time_t seconds) {
        // The lock covers the check, tzset() and the conversion together, since HasChanged writes
        // the members and localtime_r reads the tables that tzset() rewrites.
        const std::lock_guard lock(mutex_);
        // POSIX does not oblige localtime_r to notice a new zone by itself, hence the explicit
        // tzset().
        if (HasChanged()) tzset();
        std::tm local{};
        localtime_r(&seconds, &local);
        return local;
    }

private:
    static constexpr const char* kZoneFile = "/etc/localtime";

    /// What tells one version of the zone file from another.
    struct FileStamp {
        dev_t device = 0;
        ino_t inode = 0;
        std::int64_t changed = 0;
        std::int64_t modified = 0;
        bool operator==(const FileStamp&) const = default;
    };

    static FileStamp Stamp() {
        // stat() follows symbolic links, so pointing the link at another zone file shows up as
        // another inode or device. If the call fails, the stamp is the default one, and a file
        // that appears later counts as a change.
        struct stat status{};
        if (stat(kZoneFile, &status) != 0) return {};
        const auto nanoseconds = [](const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; };
        return {status.st_dev, status.st_ino, nanoseconds(status.st_ctim), nanoseconds(status.st_mtim)};
    }

    // Updates the remembered state as it answers, so a change is reported once and the caller must
    // act on it. Must be called with the mutex held.
    bool HasChanged() {
        const char* variable = std::getenv("TZ");
        // The presence test comes before the comparison, so *zone_ is read only when it holds a
        // value.
        bool changed = !read_ || (variable != nullptr) != zone_.has_value() || (variable && *zone_ != variable);
        if (changed) zone_ = variable ? std::optional<std::string>(variable) : std::nullopt;
        read_ = true;
        // A zone that TZ names is read once, as the C library itself does.
        if (zone_) return changed;
        const auto now = chrono::steady_clock::now();
        // The wait is skipped when TZ has just been removed or on the first call, so that a stamp
        // of the file is taken at that moment and later looks have something to compare with.
        if (!changed && now < nextLook_) return false;
        nextLook_ = now + chrono::seconds(1);
        const FileStamp stamp = Stamp();
        changed = changed || stamp != stamp_;
        stamp_ = stamp;
        return changed;
    }

    std::mutex mutex_;
    bool read_ = false;
    std::optional<std::string> zone_;
    FileStamp stamp_;
    chrono::steady_clock::time_point nextLook_;
};

TimeSpan ZoneOffsetAt(DateTime utc) {
    static Immortal<LocalZone> zone;
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    // tm_gmtoff counts seconds east of UTC: one hour ahead is 3600, or 36,000,000,000 ticks.
    return TimeSpan(zone->Convert(seconds).tm_gmtoff * TimeSpan::kTicksPerSecond);
}

// Clamping keeps conversions near the ends of the range from throwing: midnight on the first day
// of year 1, shifted west, stays at tick 0.
DateTime ShiftClamped(DateTime time, std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(time.Ticks() + ticks, 0, kEndTicks - 1));
}

/// The text of a run of `count` equal pattern letters.
std::string PatternPart(const DateTime& time, char letter, std::size_t count) {
    static constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
    static constexpr std::string_view kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
    // Pads to two digits at most: 7 gives "7" for one letter and "07" for two or more.
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(count, 2)); };
    // Three letters give the short name, as in "Jan"; four or more give the full one.
    const auto name = [&](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
        case 'y': return count <= 2 ? number(time.Year() % 100) : fmt::format("{:0{}}", time.Year(), count);
        case 'M': return count <= 2 ? number(time.Month()) : name(kMonths[time.Month() - 1]);
        case 'd': return count <= 2 ? number(time.Day()) : name(kDays[time.DayOfWeek()]);
        case 'H': return number(time.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 is 1.
        case 'h': return number((time.Hour() + 11) % 12 + 1);
        case 'm': return number(time.Minute());
        case 's': return number(time.Second());
        // The fraction is cut and not rounded: .1239999 with three letters gives "123". More than
        // seven letters still give seven digits.
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        // Separators such as "/" and ":" arrive here, as does any letter without a meaning, and
        // are repeated unchanged.
        default: return std::string(count, letter);
    }
}

}  // namespace

TimeSpan TimeSpan::From(double count, std::int64_t ticksPerUnit) {
    // The comparison is negated so that NaN, for which every comparison is false, throws too. The
    // limit lies just under 2^63, about 9.223e18, which keeps the integer arithmetic below in
    // range.
    if (!(std::abs(count * static_cast<double>(ticksPerUnit)) < 9.2e18)) ThrowTooLong();
    // Whole units are multiplied as integers: a double cannot hold every tick of a Unix time.
    const double whole = std::trunc(count);
    // For 1.5 seconds this adds 10,000,000 ticks for the whole second and 5,000,000 for the
    // rounded remainder.
    return TimeSpan(static_cast<std::int64_t>(whole) * ticksPerUnit +
                    std::llround((count - whole) * static_cast<double>(ticksPerUnit)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    // The by-value parameter doubles as the place for the result; the builtin reports overflow
    // instead of running into undefined signed arithmetic.
    if (__builtin_add_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    if (__builtin_sub_overflow(ticks_, other.ticks_, &other.ticks_)) ThrowTooLong();
    return other;
}

std::string TimeSpan::ToString() const {
    // The sign is written once in front and each part by its absolute value, since division leaves
    // every part of a negative span negative or zero: minus one and a half days becomes
    // "-1.12:00:00".
    std::string text = ticks_ < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const auto fraction = ticks_ % kTicksPerSecond) text += fmt::format(".{:07}", std::abs(fraction));
    return text;
}

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    // Sums and differences of a date and a span come through this check, so they cannot leave the
    // supported years.
    if (ticks < 0 || ticks >= kEndTicks) ThrowInvalidDate();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth runs first and throws for a bad year or month, so the day is compared with a
    // real month length. A leap second, 60, is refused.
    if (!Within(day, 1, DaysInMonth(year, month)) || !Within(hour, 0, 23) || !Within(minute, 0, 59) ||
        !Within(second, 0, 59) || !Within(millisecond, 0, 999)) {
        ThrowInvalidDate();
    }
    const std::int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
    // Since days is 64 bits wide, each step of the multiplication is too.
    ticks_ = ((((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond) * TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock::UtcNow();
}

int DateTime::DaysInMonth(int year, int month) {
    if (!Within(year, 1, 9999) || !Within(month, 1, 12)) ThrowInvalidDate();
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Groups 1 to 3 are the date, 4 to 6 hour, minute and second, and 7 the fraction with its dot.
    // Blanks around the text are allowed, but nothing else may be left over.
    static Immortal<Regex> pattern(R"(^\s*([0-9]{1,4})[-/.]([0-9]{1,2})[-/.]([0-9]{1,4}))"
                                   R"((?:[ T]+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(\.[0-9]{1,7})?)?)?\s*$)");
    const auto match = pattern->Find(text);
    if (!match) return std::nullopt;
    const auto part = [&](int group) { return qz::TryParse<int>(match->Group(group).value).value_or(0); };
    // More than two digits in front mean a year: "2024-03-05" reads groups 1, 2, 3, while
    // "3/5/2024" takes the year from group 3, the month from 1 and the day from 2.
    const bool yearFirst = match->Group(1).value.size() > 2;
    // The pattern checks only digit counts, so month 13 or February 30 gets this far and is turned
    // into an empty result here.
    try {
        const DateTime time(part(yearFirst ? 1 : 3), part(yearFirst ? 2 : 1), part(yearFirst ? 3 : 2), part(4), part(5),
                            part(6));
        // Group 7 parses as a fraction of a second: ".25" adds 0.25 seconds, or 2,500,000 ticks.
        return time.AddSeconds(qz::TryParse<double>(match->Group(7).value).value_or(0));
    } catch (const ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatException(fmt::format("\"{}\" is not a valid date", text));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day()));
}

DateTime DateTime::ToLocalTime() const {
    return ShiftClamped(*this, ZoneOffsetAt(*this).Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the UTC moment that is being looked for, so a first guess finds it.
    const DateTime guess = ShiftClamped(*this, -ZoneOffsetAt(*this).Ticks());
    // The two offsets can differ near a clock change, because the first lookup treats local time
    // as if it were UTC; the second asks at a moment much closer to the real one.
    return ShiftClamped(*this, -ZoneOffsetAt(guess).Ticks());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\\') {
            // After a back slash at the very end, substr gives an empty text, and the step of two
            // ends the loop.
            text += pattern.substr(at + 1, 1);
            at += 2;
        } else if (letter == '\'' || letter == '"') {
            // A quote without a partner runs to the end of the pattern.
            const auto end = std::min(pattern.find(letter, at + 1), pattern.size());
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            // A run of one letter is handled as a unit, because its length selects the form: "MM"
            // is a padded number, "MMM" a short name.
            const auto end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            text += PatternPart(*this, letter, end - at);
            at = end;
        }
    }
    return text;
}

}  // namespace qz
