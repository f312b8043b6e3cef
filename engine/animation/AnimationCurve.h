#pragma once

#include "runtime/Reflection.h"

namespace qz::engine {

/// What a curve or a clip does beyond its end. A clip that plays `Once` holds its last values and stops.
enum class CurveWrapMode { Once, Loop };
QZ_ENUM(CurveWrapMode, "Engine.CurveWrapMode", Once, Loop)

/// Authored as [time, value] or [time, value, inTangent, outTangent]. Tangents are slopes.
struct Keyframe {
    QZ_STRUCT(Keyframe, "Engine.Keyframe")
    static void Describe(TypeBuilder<Keyframe>& type);

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic curve through keys. Two keys at one time make a jump.
class AnimationCurve {
    QZ_STRUCT(AnimationCurve, "Engine.AnimationCurve")

public:
    static void Describe(TypeBuilder<AnimationCurve>& type);
    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    /// Before the first key and after the last.
    CurveWrapMode preWrapMode = CurveWrapMode::Once;
    CurveWrapMode postWrapMode = CurveWrapMode::Once;

    /// In the order of their times.
    const std::vector<Keyframe>& Keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace qz::engine
