/*
 * Times are whole seconds in 32 bits, and differences are taken against the server's clock.
 * Elapsed time is divided directly, while calendar days are first converted to local dates.
 * Formatted hour texts are kept in static caches, since the same values tend to be asked for
 * repeatedly.
 */
#include "client/util/TimeTools.h"

#include "frame/action/math/Wrapping.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/collections/DictionaryCache.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

using TextCache = DictionaryCache<int, std::string>;

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// `make` runs only when the key is missing.
std::string Cached(TextCache& cache, int key, auto make) {
    if (!cache.Find(key)) cache.set(key, make());
    return cache.get(key);
}

}  // namespace

int TimeTools::serverTime() {
    return Truncate(SystemManager::getInstance()->GetCurrentServerTime());
}

int TimeTools::clientTime() {
    return Truncate(SystemManager::getInstance()->GetCurrentClientTime());
}

int TimeTools::getCurCountdown(int t) {
    // Positive while `t` lies ahead: at server time 1000, 1090 gives 90.
    return WrappingSubtract(t, serverTime());
}

int TimeTools::calculateDayByTime(int t) {
    // Division truncates towards zero, so 100000 seconds give 1, and a time less than a day ahead
    // gives 0.
    return WrappingSubtract(serverTime(), t) / 86400;
}

int TimeTools::calculateSecondByTime(int t) {
    return WrappingSubtract(serverTime(), t) / 60;
}

std::string TimeTools::formatSecondToMS(int time) {
    // Minutes do not roll over into hours: 3725 gives "62:05".
    return TwoDigits(time / 60) + ":" + TwoDigits(time % 60);
}

std::string TimeTools::formatSecondToHMS(int time) {
    static Immortal<TextCache> formatSecondCache;
    static Immortal<TextCache> formatMinuteCache;
    const int minutes = time / 60;
    return Cached(*formatSecondCache, time, [&] {
        // The minute formatter is reused one unit up: 3725 seconds are 62 minutes, which it writes
        // as "01:02", and ":05" follows. The 60 values of one minute share that first part.
        return Cached(*formatMinuteCache, minutes, [&] { return formatSecondToMS(minutes); }) + ":" +
               TwoDigits(time % 60);
    });
}

DateTime TimeTools::timeStampToDateTime(std::int64_t timeStamp) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(timeStamp)).ToLocalTime();
}

DateTime TimeTools::UnixTimeToDateTime(std::int64_t time) {
    if (time < 0) Log::Error("UnixTimeToDateTime---------->时间有问题");
    return timeStampToDateTime(time);
}

int TimeTools::calculateDays(int timeStampDate, int timeStampEnd) {
    // Widened before subtracting, as two distant 32-bit times can differ by more than an int
    // holds.
    return static_cast<int>(std::abs(std::int64_t{timeStampDate} - timeStampEnd) / 86400);
}

int TimeTools::calculateNaturalDays(int startTimeStamp, int endTimeStamp) {
    // The time of day is cut off first: 23:59 and 00:01 of the next day are 1 day apart here, but
    // 0 in calculateDays.
    return std::abs((timeStampToDateTime(startTimeStamp).Date() - timeStampToDateTime(endTimeStamp).Date()).Days());
}

}  // namespace qz
