#pragma once

#include "engine/ui/controls/Button.h"

namespace qz {

/// A button that shows one of several graphics, and by default goes on to the next at each click.
class SwitchButton : public engine::Button {
    QZ_TYPE(SwitchButton, engine::Button, "QZFrame.SwitchButton")

public:
    static void Describe(TypeBuilder<SwitchButton>& type);

    /// Raised in this order for a new index; the second with whether that is 1.
    Event<int> onClickInt;
    Event<bool> onClickBool;

    int Index() const { return _index; }
    void SetIndex(int index);
    /// The same without the callbacks.
    void SetIndexMute(int index);
    bool IsSelected() const { return _index == 1; }
    void SetIsSelected(bool selected) { SetIndex(selected ? 1 : 0); }

    /// Activates the graphic of the index alone, and makes it the target graphic.
    void UpdateImage();
    void OnClick();

protected:
    void Awake() override;
    void Start() override { UpdateImage(); }

private:
    std::vector<Ref<engine::Graphic>> _switchGraphics;
    bool _autoSwitch = true;
    int _index = 0;
};

}  // namespace qz
