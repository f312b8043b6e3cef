#include "frame/core/binding/ExtendsUtils.h"

#include "widgets/input/buttons/UIButtonScale.h"

namespace qz {

void ExtendsUtils::AddSoundClick(Event<>& click, Action action) {
    click += [action = std::move(action)] {
        if (onClickSoundCallback) onClickSoundCallback();
        if (action) action();
    };
}

Ref<UIButtonScale> ExtendsUtils::AddSoundUIClick(const Ref<engine::Button>& btn, Action action, bool isScale) {
    AddSoundClick(btn->onClick, std::move(action));
    return isScale ? btn->GetGameObject()->GetOrAddComponent<UIButtonScale>() : btn->GetComponent<UIButtonScale>();
}

}  // namespace qz
