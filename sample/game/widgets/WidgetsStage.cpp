/*
 * Binds the stage to its panel and holds back its loaded state until the view inside has settled
 * its selected screen.
 */
#include "sample/game/widgets/WidgetsStage.h"

#include "frame/ui/stage/StageMarks.h"
#include "sample/game/widgets/WidgetsView.h"

namespace game {

void WidgetsStage::Describe(qz::TypeBuilder<WidgetsStage>& type) {
    type.Mark(qz::BindScreenPanel(kPanel, &qz::TypeOf<WidgetsView>()));
}

bool WidgetsStage::Stage_Loaded() const {
    if (!QZStage::Stage_Loaded()) return false;
    const qz::Ref<WidgetsView> view = GetComponentInChildren<WidgetsView>(true);
    // Without a view in the children, the base stage's answer stands.
    return !view || view->IsScreenSettled();
}

}  // namespace game
