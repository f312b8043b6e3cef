#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Behaviour.h"

namespace qz {

/// Gives renderers shown in the interface, such as particles, the clip rectangle of its own rectangle in their shared
/// materials' "_ClipRect", in the canvas camera's clip space (times the plane distance under a perspective camera).
/// It needs a canvas with a camera above it.
class SetClipRect : public engine::Behaviour {
    QZ_TYPE(SetClipRect, engine::Behaviour, "QZFrame.SetClipRect")

public:
    /// To the given renderers, or with none to all active ones on its object and below.
    void SetRect(const std::vector<Ref<engine::Renderer>>* renderers = nullptr);
    /// To the renderers among the given components, or with none to all active ones on its object and below.
    void SetRectInChildren(const std::vector<Ref<engine::Component>>* components = nullptr);

protected:
    void Start() override { SetRect(); }

private:
    std::vector<Ref<engine::Renderer>> _tempList;
};

}  // namespace qz
