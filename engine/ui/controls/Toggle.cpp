/*
 * Switches toggles on and off and keeps the check graphic's alpha and the group in step. Clicks,
 * submits and script calls go through Set, which settles the group before the toggle reports its
 * own change, while Store just writes the state and the alpha and tells no listener. A toggle
 * joins its group's list when it is enabled and leaves it when disabled, so the group's rules
 * cover its enabled toggles.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

namespace qz::engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles_, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    return found != toggles_.end() ? *found : nullptr;
}

void ToggleGroup::Start() {
    // The front is the toggle that joined earliest, since JoinGroup appends.
    if (!allowSwitchOff && !toggles_.empty() && !AnyTogglesOn()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, because a listener may enable, disable or regroup toggles and so change
    // toggles_.
    for (const Ref<Toggle>& toggle : std::vector(toggles_)) {
        // A listener has chosen yet another toggle.
        if (kept && !kept->IsOn()) return;
        if (!toggle || toggle == kept || !toggle->IsOn()) continue;
        // Set would not do here: while allowSwitchOff is false it turns a false back into true.
        toggle->Store(false);
        if (notify) toggle->onValueChanged(false);
    }
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Mark(RequireComponent(TypeOf<RectTransform>()));
    // Filling in a template or a copy is no change to report.
    type.Field("isOn", &Toggle::IsOn, [](Toggle& self, bool on) { self.Set(on, self.IsAwake()); });
    type.Field("graphic", &Toggle::CheckGraphic, &Toggle::SetCheckGraphic);
    type.Field("group", &Toggle::Group, &Toggle::SetGroup);
    DescribeEvent(type, "onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetCheckGraphic(const Ref<Graphic>& graphic) {
    graphic_ = graphic;
    // Gives the new graphic the alpha that fits the present state.
    Store(isOn_);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (group == group_) return;
    // Must come before group_ changes, as LeaveGroup erases from the list of the group it finds
    // there.
    LeaveGroup();
    group_ = group;
    if (IsAwake() && IsActive()) JoinGroup();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (AcceptsInput()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Store(isOn_);
    JoinGroup();
}

void Toggle::OnDisable() {
    LeaveGroup();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // With a toggle that is on and allowSwitchOff false, Set(false) passes the test above, becomes
    // true here, and listeners hear true.
    on = on || (IsGrouped() && !group_->allowSwitchOff);
    Store(on);
    if (on && IsGrouped()) group_->SwitchOffAllBut(this, notify);
    // A listener run by SwitchOffAllBut may have changed this toggle again; its value would then
    // be out of date, so it is not reported.
    if (notify && isOn_ == on) onValueChanged(on);
}

void Toggle::Store(bool on) {
    isOn_ = on;
    if (const Ref<CanvasRenderer> mark = graphic_ ? graphic_->GetCanvasRenderer() : nullptr) mark->SetAlpha(on ? 1 : 0);
}

void Toggle::JoinGroup() {
    if (!group_) return;
    // Joining twice must not leave two entries in the list.
    LeaveGroup();
    group_->toggles_.emplace_back(this);
    if (isOn_ && IsGrouped()) group_->SwitchOffAllBut(this, true);
}

void Toggle::LeaveGroup() {
    if (group_) std::erase(group_->toggles_, this);
}

}  // namespace qz::engine
