#pragma once

// Method marks that make the method the one listener of a named child's control. A method that is a routine is started
// on the component. A missing child or control throws.

#include "frame/core/binding/BindObject.h"

namespace qz {

/// What the three marks share.
class BindControlEvent : public BindBase {
    QZ_TYPE(BindControlEvent, BindBase, "QZFrame.BindControlEvent")

public:
    const std::string& GetBindName() const override { return buttonName; }

    std::string buttonName;

protected:
    explicit BindControlEvent(std::string uiName) : buttonName(std::move(uiName)) {}
};

/// For a method without parameters. The click interval is shared by all instances of the class.
class BindButtonEvent : public BindControlEvent {
    QZ_TYPE(BindButtonEvent, BindControlEvent, "QZFrame.BindButtonEvent")

public:
    explicit BindButtonEvent(std::string uiName, float minClickInterval = -1)
        : BindButtonEvent(std::move(uiName), true, minClickInterval) {}
    /// A template, so that no number is taken for the switch.
    BindButtonEvent(std::string uiName, std::same_as<bool> auto withSound, float minClickInterval = -1)
        : BindControlEvent(std::move(uiName)), soundPlayerEnable(withSound) {
        EnableClickInterval(minClickInterval);
    }

    /// Ignores an interval that is not positive. The first interval starts now.
    void EnableClickInterval(float interval);
    /// A click that it allows starts the next interval.
    bool CanClick();
    void BindButton(Action bindAct, const Finder& findObjectFunc);
    void BindMember(engine::Script& component, const Member& member, const Finder& find) override;

    bool soundPlayerEnable = true;
    /// In real seconds; negative allows every click.
    float clickInterval = -1;
    double lastClickTime = 0;
};

/// For a method that takes the toggle's new state.
class BindToggleEvent : public BindControlEvent {
    QZ_TYPE(BindToggleEvent, BindControlEvent, "QZFrame.BindToggleEvent")

public:
    explicit BindToggleEvent(std::string uiName) : BindControlEvent(std::move(uiName)) {}

    void BindToggle(Delegate<void(bool)> bindAct, const Finder& findObjectFunc) const;
    void BindMember(engine::Script& component, const Member& member, const Finder& find) override;
};

/// For a method that takes the slider's new value.
class BindSliderEvent : public BindControlEvent {
    QZ_TYPE(BindSliderEvent, BindControlEvent, "QZFrame.BindSliderEvent")

public:
    explicit BindSliderEvent(std::string uiName) : BindControlEvent(std::move(uiName)) {}

    void BindSlider(Delegate<void(float)> bindAct, const Finder& findObjectFunc) const;
    void BindMember(engine::Script& component, const Member& member, const Finder& find) override;
};

}  // namespace qz
