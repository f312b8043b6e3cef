#include "sample/game/LoginStage.h"

#include "frame/ui/stage/StageMarks.h"
#include "sample/game/LoginView.h"

namespace game {

void LoginStage::Describe(qz::TypeBuilder<LoginStage>& type) {
    type.Mark(qz::BindScreenPanel(kPanel, &qz::TypeOf<LoginView>()));
}

}  // namespace game
