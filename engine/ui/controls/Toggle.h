#pragma once

#include "engine/ui/controls/Selectable.h"

namespace qz::engine {

class Toggle;

/// Lets only one of its enabled toggles be on. The old one reports off before the new one reports on.
class ToggleGroup : public UIBehaviour {
    QZ_TYPE(ToggleGroup, UIBehaviour, "Engine.ToggleGroup")

public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Otherwise the toggle that is on cannot be switched off, and the first is switched on when the group starts
    /// with none.
    bool allowSwitchOff = false;

    /// The one that is on, if any.
    Ref<Toggle> ActiveToggle() const;
    bool AnyTogglesOn() const { return static_cast<bool>(ActiveToggle()); }
    void SetAllTogglesOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

protected:
    void Start() override;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle* kept, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

/// A control that a click switches on and off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    QZ_TYPE(Toggle, Selectable, "Engine.Toggle", IPointerClickHandler, ISubmitHandler)

public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Also raised, with true, when its group keeps it from being switched off.
    AuthoredEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    /// Shown only while it is on.
    const Ref<Graphic>& CheckGraphic() const { return graphic_; }
    void SetCheckGraphic(const Ref<Graphic>& graphic);
    const Ref<ToggleGroup>& Group() const { return group_; }
    /// A toggle that is on when it joins switches the others off.
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit(BaseEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    bool IsGrouped() const { return IsAwake() && IsActive() && group_ && group_->IsActive(); }
    void Set(bool on, bool notify);
    void Store(bool on);
    void JoinGroup();
    void LeaveGroup();

    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace qz::engine
