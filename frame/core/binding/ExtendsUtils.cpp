#include "frame/core/binding/ExtendsUtils.h"

namespace qz {

void ExtendsUtils::AddSoundClick(Event<>& click, Action action) {
    click += [action = std::move(action)] {
        if (onClickSoundCallback) onClickSoundCallback();
        if (action) action();
    };
}

}  // namespace qz
