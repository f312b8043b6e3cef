/*
 * Lets a canvas drawn with a tilt be hit where the user sees it. A pointer position becomes a
 * fraction of the screen, is mapped back to the flat canvas, and stands in the event data while
 * the base raycast runs. GetPerspectivePosition goes the other way, so its formula and Flatten
 * must change together.
 */
#include "widgets/input/PerspectiveRaycaster.h"

#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "runtime/ScopeExit.h"

namespace qz {

using engine::Vector2;
using engine::Vector3;

namespace {

/// Solves seen = t * (1 - shrink * t) for a t from 0 to 1, preferring the root that adds the square root.
std::optional<float> FlatHeight(float seen, float shrink) {
    // Without shrink the equation is linear, and the division by 2 * shrink below would be by
    // zero.
    if (shrink == 0) return seen;
    // From shrink * t * t - t + seen = 0. With shrink 0.2 and seen 0.8 this is 0.36: the first
    // root is 1.6 / 0.4 = 4, out of range, and the second 0.4 / 0.4 = 1, the top edge.
    const float discriminant = 1 - 4 * shrink * seen;
    if (discriminant < 0) return std::nullopt;
    for (const float sign : {1.f, -1.f}) {
        const float height = (1 + sign * std::sqrt(discriminant)) / (2 * shrink);
        if (height >= 0 && height <= 1) return height;
    }
    return std::nullopt;
}

}  // namespace

void PerspectiveRaycaster::Describe(TypeBuilder<PerspectiveRaycaster>& type) {
    type.Field("XScale", &PerspectiveRaycaster::XScale);
    type.Field("YScale", &PerspectiveRaycaster::YScale);
}

void PerspectiveRaycaster::Awake() {
    GraphicRaycaster::Awake();
    rootCanvas = GetComponent<engine::Canvas>();
}

void PerspectiveRaycaster::Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) {
    const Vector2 screen = GetScreenResolution();
    const auto flat = Flatten(eventData.position / screen);
    // Off the picture the base raycast is skipped and the results stay untouched.
    if (!flat) return;
    const Vector2 seen = std::exchange(eventData.position, *flat * screen);
    // The caller's event data gets the seen position back however the raycast ends.
    const ScopeExit restore([&] { eventData.position = seen; });
    GraphicRaycaster::Raycast(eventData, results);
}

std::optional<Vector2> PerspectiveRaycaster::Flatten(Vector2 seen) const {
    const auto height = FlatHeight(seen.y, 1 - YScale);
    if (!height) return std::nullopt;
    // The height has to be solved first, since the width depends on it: 1 at the bottom, XScale at
    // the top. With XScale 0.5, a seen x of 0.75 at the top is 0.25 / 0.5 + 0.5 = 1, the right
    // edge.
    const float width = 1 - *height * (1 - XScale);
    if (width == 0) return std::nullopt;
    return Vector2((seen.x - 0.5f) / width + 0.5f, *height);
}

Vector2 PerspectiveRaycaster::GetScreenResolution() const {
    if (rootCanvas && rootCanvas->GetRenderMode() == engine::RenderMode::ScreenSpaceCamera) {
        const auto camera = rootCanvas->WorldCamera();
        // Any other camera falls through to the size of the whole screen.
        if (camera && camera->orthographic) return camera->PixelRect().Size();
    }
    return engine::Screen::Get().Size();
}

Vector3 PerspectiveRaycaster::GetPerspectivePosition(Vector3 worldPosition, const Ref<engine::Camera>& uiCamera) const {
    const Vector3 flat = uiCamera->WorldToViewportPoint(worldPosition);
    // Beyond the bottom or top edge the scale stays that of the edge.
    const float height = engine::Clamp01(flat.y);
    return uiCamera->ViewportToWorldPoint(
        {(flat.x - 0.5f) * (1 + (XScale - 1) * height) + 0.5f, flat.y * (1 + (YScale - 1) * height), 0});
}

}  // namespace qz
