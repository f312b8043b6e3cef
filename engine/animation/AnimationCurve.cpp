/*
 * Evaluates a number over time from keys kept sorted by time. A time outside the keys is either
 * wrapped into their range or held at the nearest end; one between two keys is interpolated from
 * their values and tangents.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "runtime/StableSort.h"

namespace qz::engine {
namespace {

// Needs `to` later than `from`, or the span is 0. Tangents are slopes, hence the factor `span`:
// from (0, 0) to (2, 4) with both slopes 2, time 1 gives 2 + 0 = 2.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time);
    type.Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent);
    type.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(TypeBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::Keys, &AnimationCurve::SetKeys);
    type.Field("preWrapMode", &AnimationCurve::preWrapMode);
    type.Field("postWrapMode", &AnimationCurve::postWrapMode);
}

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Keys at one time get slope 0 instead of a division by zero.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return AnimationCurve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Stable, because the order of two keys at one time decides which way the curve jumps.
    StableSort(keys, [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const float start = keys_.front().time;
    const float length = EndTime() - start;
    const bool loops =
        time < start ? preWrapMode == CurveWrapMode::Loop : time > EndTime() && postWrapMode == CurveWrapMode::Loop;
    // With keys from 1 to 3, both 4.5 and 0.5 become 2.5. A single key has no length and just
    // holds its value.
    if (loops && length > 0) time -= std::floor((time - start) / length) * length;

    // The first key strictly later than `time`, so the span below is above 0. At a jump, the later
    // of the two keys already counts.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;
    return Hermite(next[-1], *next, time);
}

}  // namespace qz::engine
