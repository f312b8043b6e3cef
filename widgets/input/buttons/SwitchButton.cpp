/*
 * Cycles an index through a list of graphics. A click reaches SetIndex, which stores the index,
 * updates the graphics and only then raises the callbacks.
 */
#include "widgets/input/buttons/SwitchButton.h"

namespace qz {

void SwitchButton::Describe(TypeBuilder<SwitchButton>& type) {
    type.Field("_switchGraphics", &SwitchButton::_switchGraphics);
    type.Field("_autoSwitch", &SwitchButton::_autoSwitch);
    type.Field("_index", &SwitchButton::_index);
    type.Property("Index", &SwitchButton::Index, &SwitchButton::SetIndex);
    type.Property("IsSelected", &SwitchButton::IsSelected, &SwitchButton::SetIsSelected);
    type.Method("OnClick", &SwitchButton::OnClick);
}

void SwitchButton::Awake() {
    Button::Awake();
    if (_autoSwitch) onClick += {this, &SwitchButton::OnClick};
}

void SwitchButton::SetIndex(int index) {
    if (index == _index) return;
    SetIndexMute(index);
    onClickInt(_index);
    // Read anew after the first callbacks, so an index that they changed shows here.
    onClickBool(IsSelected());
}

void SwitchButton::SetIndexMute(int index) {
    if (std::exchange(_index, index) != index) UpdateImage();
}

void SwitchButton::UpdateImage() {
    for (int i = 0; i < CountOf(_switchGraphics); ++i) {
        const Ref<engine::Graphic> graphic = _switchGraphics[i];
        if (!graphic) continue;
        // An index outside the list hides every graphic and leaves the target graphic as it was.
        graphic->GetGameObject()->SetActive(i == _index);
        if (i == _index) SetTargetGraphic(graphic);
    }
}

void SwitchButton::OnClick() {
    // With three graphics, index 2 goes to 3 % 3 = 0. An empty list would mean a remainder by
    // zero, so there the index just counts up.
    SetIndex(_switchGraphics.empty() ? _index + 1 : (_index + 1) % CountOf(_switchGraphics));
}

}  // namespace qz
