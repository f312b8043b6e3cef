#pragma once

#include "engine/scene/GameObject.h"

namespace qz {

class CCNode;
class PointerDownUpListener;

/// Swells its object by a tenth while it is pressed.
class UIButtonScale : public engine::Script {
    QZ_TYPE(UIButtonScale, engine::Script, "QZFrame.UIButtonScale")

public:
    static void Describe(TypeBuilder<UIButtonScale>& type);

    /// Its scale at the first press is the scale at rest. The component's own transform unless set.
    Ref<engine::Transform> target;

protected:
    void Start() override;
    /// A press that a hidden object can no longer release ends at once, at rest.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPress(const Ref<engine::GameObject>& object);
    void OnRelease(const Ref<engine::GameObject>& object);
    void ScaleTo(float scale);

    Ref<PointerDownUpListener> pointer;
    float orgScale = 1;
    bool hasPress = false;
    bool isPressed_ = false;
    std::shared_ptr<CCNode> tweenScale;
};

}  // namespace qz
