#pragma once

#include "runtime/text/DateTime.h"

namespace qz {

/// The one source of time, for any thread. It follows the system's clocks until a test takes it over.
class Clock {
public:
    /// Seconds since the process started; never goes back.
    static double Seconds();
    static DateTime UtcNow();
    /// Sleeps until Seconds() reaches `seconds`. A stepped clock returns at once.
    static void SleepUntil(double seconds);

    /// Stops time at 0 seconds and the given date; from now on only Advance moves it.
    static void StartStepping(DateTime utcNow);
    static void Advance(double seconds);
    static bool IsStepped();
};

}  // namespace qz
