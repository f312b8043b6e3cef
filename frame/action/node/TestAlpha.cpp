/*
 * Scales alpha by 0.99 a frame, so it halves in about 69 frames.
 */
#include "frame/action/node/TestAlpha.h"

#include "engine/ui/canvas/CanvasRenderer.h"

namespace qz {

void TestAlpha::Update() {
    for (const auto& renderer : GetComponentsInChildren<engine::CanvasRenderer>())
        renderer->SetAlpha(renderer->Alpha() * 0.99f);
}

}  // namespace qz
