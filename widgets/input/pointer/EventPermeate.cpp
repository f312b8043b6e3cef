/*
 * Shrinks a material's circle from the whole canvas down to a target, and hands pointer events to
 * that target. Enabling measures both in the canvas rectangle's space and sets the starting size.
 * Update then eases current towards diameter, with yVelocity carried from frame to frame, until
 * the steps become negligible. Independently of that, the pointer handlers raycast afresh for each
 * event, and only a hit on the target object itself counts.
 */
#include "widgets/input/pointer/EventPermeate.h"

#include <cmath>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace qz {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kCanvasSearch = 10;

/// Critically damped, with no limit on the speed.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The lower bound keeps the next line from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) with a polynomial. Going from 1000 to 100 at rest, with smoothTime 0.3
    // and deltaTime 0.03, x is 0.2, decay about 0.819 and the result about 984.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = from - to;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = to + (change + temp) * decay;
    // True when the step has reached or passed the goal, from either side; the result then stops
    // there instead of swinging back.
    if ((to - from > 0) == (result > to)) {
        result = to;
        velocity = (result - to) / deltaTime;
    }
    return result;
}

// The tolerance grows with the values: around 500, a difference under 0.0005 counts as equal. The
// tiny floor serves values near zero.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
}

}  // namespace

void EventPermeate::Describe(TypeBuilder<EventPermeate>& type) {
    type.Field("target", &EventPermeate::target);
}

Vector2 EventPermeate::WordToCanvasPos(const Ref<engine::Canvas>& canvas, Vector3 world) {
    const Ref<engine::Camera> camera = canvas->GetGameObject()->GetComponent<engine::Camera>();
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvas->GetRectTransform(),
                                                                            {world.x, world.y}, camera)
        .value_or(Vector2());
}

void EventPermeate::OnEnable() {
    const Ref<engine::Image> image = GetComponent<engine::Image>();
    material = image ? image->GetMaterial() : nullptr;
    Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
    Ref<engine::Transform> at = GetTransform()->Parent();
    // Tries the object itself first, then up to ten ancestors, nearest first.
    for (int step = 0; !canvas && at && step < kCanvasSearch; ++step, at = at->Parent())
        canvas = at->GetGameObject()->GetComponent<engine::Canvas>();
    const Ref<engine::RectTransform> area = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !area || !material) return;

    corners = area->WorldCorners();
    const Vector2 lowerLeft = WordToCanvasPos(canvas, corners[0]);
    const Vector2 upperRight = WordToCanvasPos(canvas, corners[2]);
    // Half the diagonal, so a radius despite its name: a target of 60 by 80 gives 50.
    diameter = glm::distance(lowerLeft, upperRight) / 2;
    const Vector2 middle{corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                         corners[0].y + (corners[1].y - corners[0].y) * 0.5f};
    const Vector2 center = WordToCanvasPos(canvas, {middle, 0});
    material->SetVector("_Center", {center.x, center.y, 0, 0});
    // The farthest canvas corner sets the starting radius, so the circle covers the whole canvas.
    // The maximum includes what an earlier enabling left in current, so the circle never restarts
    // smaller than it ended.
    for (const Vector3& corner : canvas->GetRectTransform()->WorldCorners())
        current = std::max(current, glm::distance(center, WordToCanvasPos(canvas, corner)));
    material->SetFloat("_Silder", current);
}

void EventPermeate::Update() {
    if (!material) return;
    const float next = SmoothDamp(current, diameter, yVelocity, 0.3f, engine::Time::DeltaTime());
    if (Approximately(next, current)) return;
    current = next;
    material->SetFloat("_Silder", current);
}

Ref<engine::GameObject> EventPermeate::TargetUnder(engine::PointerEventData& event) const {
    if (!target) return nullptr;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::Current()->RaycastAll(event, hits);
    // Accepts the target at any depth, since this object's own graphic may lie above it. A hit on
    // a child of the target does not count.
    for (const engine::RaycastResult& hit : hits) {
        if (hit.gameObject == target) return target;
    }
    return nullptr;
}

void EventPermeate::OnPointerDown(engine::PointerEventData& event) {
    engine::ExecuteEvents::Execute(TargetUnder(event), event, &engine::IPointerDownHandler::OnPointerDown);
}

void EventPermeate::OnPointerUp(engine::PointerEventData& event) {
    engine::ExecuteEvents::Execute(TargetUnder(event), event, &engine::IPointerUpHandler::OnPointerUp);
}

void EventPermeate::OnPointerClick(engine::PointerEventData& event) {
    const Ref<engine::GameObject> hit = TargetUnder(event);
    // The component lookups below need an object, so a click beside the target ends here.
    if (!hit) return;
    // A control acts on either, so it would act twice.
    const bool control = hit->GetComponent<engine::Button>() || hit->GetComponent<engine::Toggle>() ||
                         hit->GetComponent<engine::Dropdown>();
    if (!control) engine::ExecuteEvents::Execute(hit, event, &engine::ISubmitHandler::OnSubmit);
    engine::ExecuteEvents::Execute(hit, event, &engine::IPointerClickHandler::OnPointerClick);
}

}  // namespace qz
