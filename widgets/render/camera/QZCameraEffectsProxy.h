#pragma once

#include "engine/scene/Script.h"

namespace qz {

/// Shakes the main camera's `CameraShake` `shakeDelay` seconds of game time after each enabling, for `shakeTime`
/// seconds, with its own radius and run-down factor, which goes back to 1 afterwards.
class QZCameraEffectsProxy : public engine::Script {
    QZ_TYPE(QZCameraEffectsProxy, engine::Script, "QZFrame.QZCameraEffectsProxy")

public:
    static void Describe(TypeBuilder<QZCameraEffectsProxy>& type);

    bool isShake = false;
    float shakeDelay = 0;
    float shakeTime = 0;
    float shakeAmount = 0.2f;
    float decreaseFactor = 1;
    /// Post effects are not driven from here; these are kept only as authored.
    bool isPostEffect = false;
    float postEffectDelay = 0;
    float postEffectLifeTime = 0;

protected:
    void OnEnable() override;

private:
    Routine ShakeLater();
};

}  // namespace qz
