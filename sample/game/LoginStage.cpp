#include "sample/game/LoginStage.h"

#include "frame/ui/stage/StageMarks.h"
#include "sample/game/LoginView.h"

namespace game {

void LoginStage::Describe(qz::TypeBuilder<LoginStage>& type) {
    type.Mark(qz::BindScreenPanel(kPanel, &qz::TypeOf<LoginView>()));
}

bool LoginStage::Stage_Loaded() const {
    if (!QZStage::Stage_Loaded()) return false;
    // A panel that failed to load has no view to wait for.
    const qz::Ref<LoginView> view = GetComponentInChildren<LoginView>(true);
    return !view || view->IsComplete();
}

}  // namespace game
