/*
 * Reads time from the system until StartStepping switches to a counter that Advance moves. Seconds
 * and UtcNow then derive from the same tick count, so they move together. The state is atomic
 * because any thread may ask.
 */
#include "runtime/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace qz {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

const auto processStart = std::chrono::steady_clock::now();
std::atomic<bool> stepped = false;
std::atomic<std::int64_t> steppedOrigin = 0;
std::atomic<std::int64_t> steppedTicks = 0;

}  // namespace

double Clock::Seconds() {
    if (stepped) return TimeSpan(steppedTicks).TotalSeconds();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

DateTime Clock::UtcNow() {
    if (stepped) return DateTime(steppedOrigin + steppedTicks);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

void Clock::SleepUntil(double seconds) {
    // When the moment has already passed the duration is negative, and sleep_for returns without
    // waiting.
    if (!stepped) std::this_thread::sleep_for(std::chrono::duration<double>(seconds - Seconds()));
}

void Clock::StartStepping(DateTime utcNow) {
    steppedOrigin = utcNow.Ticks();
    steppedTicks = 0;
    // Set last, so a thread that first sees it true also finds the origin and the zeroed ticks in
    // place.
    stepped = true;
}

void Clock::Advance(double seconds) {
    steppedTicks += TimeSpan::FromSeconds(seconds).Ticks();
}

bool Clock::IsStepped() {
    return stepped;
}

}  // namespace qz
