#include "client/script/SceneNotifiers.h"

#include "engine/render/pipeline/RenderPipeline.h"

namespace qz {

void RenderNotifier::OnEnable() {
    EventNotifier::OnEnable();
    engine::RenderPipeline::EndCameraRendering() += {this, &RenderNotifier::OnRenderObject};
}

void RenderNotifier::OnDisable() {
    engine::RenderPipeline::EndCameraRendering() -= {this, &RenderNotifier::OnRenderObject};
    EventNotifier::OnDisable();
}

void RenderNotifier::OnRenderObject(engine::Camera& /*camera*/) {
    Forward([](IScriptBehaviourProxy& proxy) { proxy.HandleRenderObject(); });
}

}  // namespace qz
