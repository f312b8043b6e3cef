#pragma once

#include "runtime/Reflection.h"

namespace qz {

enum class BindingFilter { Commands, Properties };
QZ_ENUM(BindingFilter, "QZFrame.BindingFilter", Commands, Properties)

/// One entry of a binder: a member of the model, and what receives its value. A template names the member, as in
/// `"LabelBinding": {"MemberName": "Gold"}`. The binder sets the action in Awake, after its fields have been copied.
struct BindingInfo {
    QZ_STRUCT(BindingInfo, "QZFrame.BindingInfo")
    static void Describe(TypeBuilder<BindingInfo>& type);

    BindingInfo() = default;
    explicit BindingInfo(std::string bindingName, BindingFilter filters = BindingFilter::Commands)
        : BindingName(std::move(bindingName)), Filters(filters) {}

    /// Whether a change of that member reaches the action.
    bool Follows(const std::string& memberName) const { return Action && MemberName == memberName; }
    bool IsBound() const { return Action && !MemberName.empty(); }

    std::string BindingName;
    std::string MemberName;
    Delegate<void(const Value&)> Action;

    // These describe the entry to editing tools.
    BindingFilter Filters = BindingFilter::Commands;
    std::vector<const Type*> FilterTypes;
    Delegate<bool()> ShouldShow;
};

/// For the event binders: records `value` as the last one, and tells whether it is another object than the one before.
/// The first value is no change. Numbers and other plain values have no identity, so each is a change; equal texts
/// count as one object.
bool RecordChange(Value& last, const Value& value);

}  // namespace qz
