/*
 * Gathers the material instances of the child renderers once at start, then each frame lowers
 * their alpha by a countdown that Fadeout sets.
 */
#include "widgets/image/anim/RenderFadeout.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Time.h"

namespace qz {

void RenderFadeout::Start() {
    for (const Ref<engine::Renderer>& renderer : GetComponentsInChildren<engine::Renderer>()) {
        const auto& instances = renderer->InstancedMaterials();
        mats.insert(mats.end(), instances.begin(), instances.end());
    }
}

void RenderFadeout::Fadeout(float time) {
    fadeTime = fadeTimeMax = time;
}

void RenderFadeout::Update() {
    // Idle until Fadeout gives a time above 0. After Fadeout(2), half a second leaves 1.5 / 2, an
    // alpha of 0.75.
    if (!(fadeTime > 0)) return;
    fadeTime -= engine::Time::DeltaTime();
    const float alpha = engine::Clamp01(fadeTime / fadeTimeMax);
    for (const auto& material : mats) {
        const char* property = material->HasProperty("_TintColor") ? "_TintColor" : "_Color";
        material->SetColor(property, material->GetColor(property).WithAlpha(alpha));
    }
}

}  // namespace qz
