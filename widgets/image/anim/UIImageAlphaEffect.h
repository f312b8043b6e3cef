#pragma once

#include "engine/scene/Behaviour.h"
#include "frame/action/actions/CallActions.h"
#include "frame/action/node/CCNodeRGBA.h"

namespace qz {

/// Fades its object's opacity through an action node, with a cubic ease-in, and makes its image a raycast target when
/// the fade ends. The starting opacity is applied when it is enabled.
class UIImageAlphaEffect : public engine::Behaviour {
    QZ_TYPE(UIImageAlphaEffect, engine::Behaviour, "QZFrame.UIImageAlphaEffect")

public:
    static void Describe(TypeBuilder<UIImageAlphaEffect>& type);

    float _time = 0.5f;
    std::uint8_t _from = 0;
    std::uint8_t _to = 128;
    /// Fades by itself when it starts.
    bool isExuteInPrefab = true;
    std::shared_ptr<CCNodeRGBA> nodeTime;
    CCCallFuncN::Callback _actionEnd;

    /// Fades from the present opacity; `from` is kept for the next enabling.
    void StartFade(float time, std::uint8_t to, std::uint8_t from);
    void RunFadeAction();
    void ActionEnd(const std::shared_ptr<CCNode>& node);
    /// Stops the fade.
    void Destroy();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override { Destroy(); }
};

}  // namespace qz
