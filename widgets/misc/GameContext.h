#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// On the system manager's object: the roots of the interface that outlasts stages, and the stage template.
class GameContext : public engine::Script {
    QZ_TYPE(GameContext, engine::Script, "QZFrame.GameContext")

public:
    static void Describe(TypeBuilder<GameContext>& type);

    Ref<engine::Transform> UICamera;
    /// The root of the system pop-up layer.
    Ref<engine::Transform> PopList;
    /// Carries the top canvas.
    Ref<engine::Transform> UIList;
    /// Copied for every stage.
    Ref<engine::GameObject> StageObject;
};

}  // namespace qz
