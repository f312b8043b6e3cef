#pragma once

#include <deque>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Script.h"

namespace qz {

/// Shows a copy of an effect template wherever the screen is touched, or clicked on a desktop, for `fxLifeTime`
/// seconds of game time, and keeps hidden copies for the next taps. A shown copy's name is the game time at which it
/// was shown.
class ScreenTapFX : public engine::Script {
    QZ_TYPE(ScreenTapFX, engine::Script, "QZFrame.ScreenTapFX")

public:
    static void Describe(TypeBuilder<ScreenTapFX>& type);

    Ref<engine::GameObject> fxSample;
    float fxLifeTime = 0;
    Ref<engine::RectTransform> fxContainer;
    /// The camera of the container's canvas; none for an overlay canvas.
    Ref<engine::Camera> fxRenderCamera;
    /// Hidden copies, first in first out.
    std::deque<Ref<engine::GameObject>> pool;
    /// Shown copies, oldest first.
    std::vector<Ref<engine::GameObject>> activatedFXList;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowAt(engine::Vector2 screenPoint);
};

}  // namespace qz
