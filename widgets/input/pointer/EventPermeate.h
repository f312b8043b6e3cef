#pragma once

#include <array>

#include "engine/render/Material.h"
#include "engine/scene/Script.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/Handlers.h"

namespace qz {

/// A guide spotlight: its image's material darkens all but a circle around `target`, which shrinks from the whole
/// canvas to the circle through the target's corners ("_Center" and "_Silder" of the material, in the canvas
/// rectangle's space). Presses, releases and clicks reach only the target. A button, toggle or dropdown gets the click
/// alone; any other target a submit and then the click.
class EventPermeate : public engine::Script,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
    QZ_TYPE(EventPermeate, engine::Script, "QZFrame.EventPermeate", engine::IPointerDownHandler,
            engine::IPointerUpHandler, engine::IPointerClickHandler)

public:
    static void Describe(TypeBuilder<EventPermeate>& type);

    /// The point's x and y taken as a screen position, in the canvas rectangle's space; exact on overlay canvases.
    static engine::Vector2 WordToCanvasPos(const Ref<engine::Canvas>& canvas, engine::Vector3 world);

    Ref<engine::GameObject> target;
    std::shared_ptr<engine::Material> material;
    float diameter = 0;
    float current = 0;
    std::array<engine::Vector3, 4> corners{};
    float yVelocity = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    /// The target when the pointer is over it.
    Ref<engine::GameObject> TargetUnder(engine::PointerEventData& event) const;
};

}  // namespace qz
