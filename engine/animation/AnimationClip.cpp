/*
 * Turns authored curves into writes on an object and its descendants. Setting the curves resolves
 * their types and properties once and groups those that share a field into one target. Sampling
 * then finds each target's object by path, evaluates its curves and writes the field in a single
 * step. Events are only sorted and stored here; whoever plays the clip sends them in that order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/assets/format/FieldReader.h"
#include "engine/ui/UIBehaviour.h"
#include "runtime/StableSort.h"
#include "runtime/text/Format.h"

namespace qz::engine {
namespace {

constexpr float kSwitchLevel = 0.5f;

bool IsAnimatable(const Type& type) {
    return type.GetKind() == Type::Kind::Real || type.GetKind() == Type::Kind::Integer ||
           type.GetKind() == Type::Kind::Bool;
}

Value ValueFor(const Member& member, float number) {
    switch (member.valueType->GetKind()) {
        case Type::Kind::Bool: return number > kSwitchLevel;
        // Rounded first, so that an interpolated 2.9999 gives 3 and not 2.
        case Type::Kind::Integer: return Truncate<int>(std::round(number));
        default: return number;
    }
}

/// The field that a property names, and its part if it names one.
std::pair<const Member*, const Member*> FindProperty(const Type& type, std::string_view property) {
    // The empty pair marks the active flag, which Apply switches through SetActive instead of a
    // described field.
    if (type == TypeOf<GameObject>() && property == "active") return {};
    const std::size_t dot = property.find('.');
    const Member* field = type.FindMember(property.substr(0, dot));
    // Parts are set on the struct's value, which is then written back whole, so the field itself
    // must be writable too.
    const bool hasParts = field && field->CanWrite() && field->valueType->GetKind() == Type::Kind::Struct;
    const Member* part =
        hasParts && dot != property.npos ? field->valueType->FindMember(property.substr(dot + 1)) : nullptr;
    // For "localScale.x" this is the part x; "localScale" alone is refused below, because a struct
    // is not a number.
    const Member* written = dot == property.npos ? field : part;
    if (!written || !written->CanWrite() || !IsAnimatable(*written->valueType))
        throw ArgumentException(Format("{0} has no number \"{1}\" to animate", type.Name(), property));
    return {field, part};
}

}  // namespace

void ClipCurve::Describe(TypeBuilder<ClipCurve>& type) {
    type.Field("path", &ClipCurve::path);
    type.Field("type", &ClipCurve::type);
    type.Field("property", &ClipCurve::property);
    type.Field(
        "keys", [](ClipCurve& self) { return self.curve.Keys(); },
        [](ClipCurve& self, std::vector<Keyframe> keys) { self.curve.SetKeys(std::move(keys)); });
}

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time);
    type.Field("functionName", &ClipEvent::functionName);
    type.Field("argument", &ClipEvent::argument);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Mark(ImportedFrom({".anim.json"}));
    type.Field("wrapMode", &AnimationClip::wrapMode);
    type.Field("curves", &AnimationClip::Curves, &AnimationClip::SetCurves);
    type.Field("events", &AnimationClip::Events, &AnimationClip::SetEvents);
}

// Works on local lists and moves them in at the end, so a throw from a lookup leaves the old
// curves and targets in place.
void AnimationClip::SetCurves(std::vector<ClipCurve> curves) {
    std::vector<Target> targets;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        const Type& type =
            curve.type == "GameObject" ? TypeOf<GameObject>() : TypeNamed(curve.type, TypeOf<Component>());
        const auto [field, part] = FindProperty(type, curve.property);
        const auto known = std::ranges::find_if(targets, [&](const Target& target) {
            return target.path == curve.path && *target.type == type && target.field == field;
        });
        Target& target = known != targets.end() ? *known : targets.emplace_back(Target{curve.path, &type, field, {}});
        // Parts refer to curves by index. Curves 0 and 1 for "localScale.x" and "localScale.y" at
        // one path become one target with two parts.
        target.parts.push_back({part, i});
    }
    curves_ = std::move(curves);
    targets_ = std::move(targets);
}

void AnimationClip::SetEvents(std::vector<ClipEvent> events) {
    // Players walk the events with a rising index and Length reads the last one, so both need this
    // order. Events at the same time keep their authored order.
    StableSort(events, [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

// Never negative, even if all times are. With a last key at 1.5 and a last event at 2 it is 2.
float AnimationClip::Length() const {
    float length = events_.empty() ? 0 : std::max(events_.back().time, 0.f);
    for (const ClipCurve& curve : curves_) length = std::max(length, curve.curve.EndTime());
    return length;
}

void AnimationClip::SampleAnimation(const Ref<GameObject>& root, float time) const {
    // With length 2, a time of 5.5 becomes 1.5, and so does -0.5. The end itself wraps to 0, so a
    // looping clip shows its first values there.
    if (const float length = Length(); wrapMode == CurveWrapMode::Loop && length > 0)
        time -= std::floor(time / length) * length;
    // What is written runs callbacks, and one of those may destroy the root.
    for (std::size_t i = 0; i < targets_.size() && root; ++i) {
        if (const Ref<Transform> found = root->GetTransform()->Find(targets_[i].path))
            Apply(targets_[i], *found->GetGameObject(), time);
    }
}

std::int64_t AnimationClip::MemorySize() const {
    // An estimate: the text inside curves and events is not counted, nor are the targets.
    std::size_t bytes = events_.size() * sizeof(ClipEvent);
    for (const ClipCurve& curve : curves_) bytes += sizeof(ClipCurve) + curve.curve.Keys().size() * sizeof(Keyframe);
    return static_cast<std::int64_t>(bytes);
}

void AnimationClip::Apply(const Target& target, GameObject& object, float time) const {
    const auto numberOf = [&](const Target::Part& part) { return curves_[part.curve].curve.Evaluate(time); };
    // Where several curves drive the flag, the last one authored wins.
    if (!target.field) return object.SetActive(numberOf(target.parts.back()) > kSwitchLevel);
    const Ref<Component> component = object.GetComponent(*target.type);
    if (!component) return;

    // Starting from the current value keeps the parts that no curve drives: with a curve for x
    // alone, y and z stay as they are.
    Value value = target.field->Get(*component);
    for (const Target::Part& part : target.parts) {
        if (part.member) {
            part.member->Set(*value.GetObject(), ValueFor(*part.member, numberOf(part)));
        } else {
            value = ValueFor(*target.field, numberOf(part));
        }
    }
    // An unchanged value is not written, which spares the setter's side effects and the notice to
    // UI behaviours below.
    if (value == target.field->Get(*component)) return;
    target.field->Set(*component, value);
    if (const Ref<UIBehaviour> behaviour = Cast<UIBehaviour>(component)) behaviour->OnDidApplyAnimationProperties();
}

}  // namespace qz::engine
