#pragma once

#include "engine/ui/events/Raycaster.h"

namespace qz {

/// Hits a canvas that is drawn tilted, narrowing towards its top, where it is seen. It does not draw the tilt.
class PerspectiveRaycaster : public engine::GraphicRaycaster {
    QZ_TYPE(PerspectiveRaycaster, engine::GraphicRaycaster, "QZFrame.PerspectiveRaycaster")

public:
    static void Describe(TypeBuilder<PerspectiveRaycaster>& type);

    /// The width of the top edge and the height of the picture, against those of the flat canvas.
    float XScale = 1;
    float YScale = 1;

    void Raycast(engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;
    /// The size in pixels of what the canvas covers.
    engine::Vector2 GetScreenResolution() const;
    /// Where a point of the flat canvas is seen, in the plane of the camera.
    engine::Vector3 GetPerspectivePosition(engine::Vector3 worldPosition, const Ref<engine::Camera>& uiCamera) const;

protected:
    void Awake() override;

private:
    /// From a seen point to the point of the flat canvas, both as fractions of the screen; none off the picture.
    std::optional<engine::Vector2> Flatten(engine::Vector2 seen) const;

    Ref<engine::Canvas> rootCanvas;
};

}  // namespace qz
