#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace qz {

/// Fades out the material instances of all active renderers of its object and below it.
class RenderFadeout : public engine::Behaviour {
    QZ_TYPE(RenderFadeout, engine::Behaviour, "QZFrame.RenderFadeout")

public:
    std::vector<std::shared_ptr<engine::Material>> mats;
    float fadeTime = 0;
    float fadeTimeMax = 0;

    /// Over that many seconds, from opaque.
    void Fadeout(float time);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { mats.clear(); }
};

}  // namespace qz
