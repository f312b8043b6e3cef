/*
 * Registers the four references of GameContext by name; the file holds no other logic.
 */
#include "widgets/misc/GameContext.h"

namespace qz {

void GameContext::Describe(TypeBuilder<GameContext>& type) {
    type.Field("UICamera", &GameContext::UICamera);
    type.Field("PopList", &GameContext::PopList);
    type.Field("UIList", &GameContext::UIList);
    type.Field("StageObject", &GameContext::StageObject);
}

}  // namespace qz
