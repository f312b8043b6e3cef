#pragma once

// The steps of a capture that the blurring components share.

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace qz::blur {

/// Draws the camera into the texture, and gives it its own target back.
void RenderInto(const Ref<engine::Camera>& camera, const std::shared_ptr<engine::RenderTexture>& target);
/// The same over the whole texture, whatever the camera's viewport.
void RenderFullView(const Ref<engine::Camera>& camera, const std::shared_ptr<engine::RenderTexture>& target);

/// The nearest canvas at or above the object, which need not be active.
Ref<engine::Canvas> CanvasOf(const engine::SceneElement& object);
/// The camera of a canvas in screen-space-camera mode, if it has one. Any other mode is logged and gives none.
Ref<engine::Camera> RequireCanvasCamera(const Ref<engine::Canvas>& canvas);
/// Fills the list with the enabled canvases of the same camera that do not sort below this one, itself included.
void CollectCanvasesFrom(engine::Canvas& lowest, std::vector<Ref<engine::Canvas>>& canvases);

/// The part of the viewport that the rectangle covers. Without a canvas camera its corners count as screen points.
engine::Rect ViewportRect(const Ref<engine::RectTransform>& element, const Ref<engine::Canvas>& canvas);

}  // namespace qz::blur
