/*
 * Advances game time from the real clock in BeginFrame and deals it out in fixed steps through
 * TakeFixedStep.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "runtime/Clock.h"

namespace qz::engine {

double Time::Real() {
    return Clock::Seconds();
}

void Time::BeginFrame() {
    const double now = Real();
    const double elapsed = std::max(now - std::exchange(unscaled_, now), 0.0);
    // The limit comes before the scale: with the default limit, 0.5 s at timeScale 2 gives 1/3 *
    // 2, about 0.67 s.
    const double scaledElapsed = std::min<double>(elapsed, maximumDeltaTime) * std::max(timeScale, 0.f);
    ++frameCount_;
    scaled_ += scaledElapsed;
    deltaTime_ = static_cast<float>(scaledElapsed);
    unscaledDeltaTime_ = static_cast<float>(elapsed);
}

bool Time::TakeFixedStep() {
    // With steps of 0.02 s and 0.05 s of game time, two steps fit and 0.01 s is left for later
    // frames. A step of 0 would fit forever.
    if (fixedDeltaTime <= 0 || fixed_ + fixedDeltaTime > scaled_) return false;
    fixed_ += fixedDeltaTime;
    return true;
}

}  // namespace qz::engine
