/*
 * Hides an object in `Awake` and lets a performer, if one is set, bring it back.
 */
#include "widgets/render/effects/GraphicLevelBehaviour.h"

#include "engine/scene/GameObject.h"

namespace qz {

void GraphicLevelBehaviour::Describe(TypeBuilder<GraphicLevelBehaviour>& type) {
    type.Field("glLevel", &GraphicLevelBehaviour::glLevel);
    type.Field("_bVisible", &GraphicLevelBehaviour::_bVisible, &GraphicLevelBehaviour::SetBVisible);
}

void GraphicLevelBehaviour::Awake() {
    GetGameObject()->SetActive(false);
    // Hold the performer across the call: it may replace itself.
    const std::shared_ptr<GraphicSettingPerformerBase> performer = GraphicSettingPerformerBase::Instance;
    // Asked after the deactivation, so the performer can activate the object during the call; an
    // answer of false deactivates it again.
    if (performer && !performer->QueryActivityByGraphicLevel(*this)) GetGameObject()->SetActive(false);
}

}  // namespace qz
