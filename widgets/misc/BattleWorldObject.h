#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

/// Marks the 3D world of a scene. A stage that loads while there is one uses the camera below its `WorldRoot`.
class BattleWorldObject : public engine::Script {
    QZ_TYPE(BattleWorldObject, engine::Script, "QZFrame.BattleWorldObject")

public:
    static void Describe(TypeBuilder<BattleWorldObject>& type);

    /// The one created last.
    static Ref<BattleWorldObject> Instance;

    Ref<engine::GameObject> WorldRoot;
    Ref<engine::GameObject> WorldPlane;

protected:
    void Awake() override { Instance = this; }
};

}  // namespace qz
