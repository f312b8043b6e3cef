/*
 * Describes a binding entry to reflection and judges, for the event binders, whether an arriving
 * value counts as a change.
 */
#include "frame/ui/binding/BindingInfo.h"

namespace qz {
namespace {

bool IsSameObject(const Value& a, const Value& b) {
    return a.Is<std::string>() ? a == b : a.GetObject() && a.GetObject() == b.GetObject();
}

}  // namespace

void BindingInfo::Describe(TypeBuilder<BindingInfo>& type) {
    type.Field("BindingName", &BindingInfo::BindingName);
    type.Field("MemberName", &BindingInfo::MemberName);
    type.Field("Filters", &BindingInfo::Filters);
}

bool RecordChange(Value& last, const Value& value) {
    // `last` is replaced whatever the answer, so the next call compares with this value.
    const Value before = std::exchange(last, value);
    return !before.IsNone() && !IsSameObject(before, value);
}

}  // namespace qz
