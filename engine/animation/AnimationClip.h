#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace qz::engine {

/// One number of one component over time.
struct ClipCurve {
    QZ_STRUCT(ClipCurve, "Engine.ClipCurve")
    static void Describe(TypeBuilder<ClipCurve>& type);

    /// From the animated object down; empty for that object itself.
    std::string path;
    /// A component's type, or "GameObject" for the property "active".
    std::string type;
    /// A described number or switch (on above 0.5), or a part of a field as in "localScale.x".
    std::string property;
    /// Authored as "keys".
    AnimationCurve curve;
};

/// A message to the animated object, sent when playing passes its time.
struct ClipEvent {
    QZ_STRUCT(ClipEvent, "Engine.ClipEvent")
    static void Describe(TypeBuilder<ClipEvent>& type);

    float time = 0;
    std::string functionName;
    Value argument;
};

/// Curves and events for an object and its descendants, read from an ".anim.json" file.
class AnimationClip : public Asset {
    QZ_TYPE(AnimationClip, Asset, "Engine.AnimationClip")

public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    CurveWrapMode wrapMode = CurveWrapMode::Once;

    const std::vector<ClipCurve>& Curves() const { return curves_; }
    /// Throws, and changes nothing, when a curve names an unknown type or a property that cannot be animated.
    void SetCurves(std::vector<ClipCurve> curves);
    /// In the order of their times.
    const std::vector<ClipEvent>& Events() const { return events_; }
    void SetEvents(std::vector<ClipEvent> events);
    /// The time of the last key or event.
    float Length() const;

    /// Writes the values of that time, passing over objects and components that are missing. Sends no events.
    void SampleAnimation(const Ref<GameObject>& root, float time) const;
    std::int64_t MemorySize() const override;

private:
    /// A field with all the curves that write to it, so that a rotation, say, is set in one go.
    struct Target {
        struct Part {
            /// Null for the whole field.
            const Member* member;
            std::size_t curve;
        };

        std::string path;
        const Type* type;
        /// Null for the object's active flag.
        const Member* field;
        std::vector<Part> parts;
    };

    void Apply(const Target& target, GameObject& object, float time) const;

    std::vector<ClipCurve> curves_;
    std::vector<Target> targets_;
    std::vector<ClipEvent> events_;
};

}  // namespace qz::engine
