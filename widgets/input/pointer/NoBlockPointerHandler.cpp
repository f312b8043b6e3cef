/*
 * Polls the mouse, or the first touch when there is no mouse, turns it into a press state and
 * calls the matching hooks if the pointer is over this object. The graphic is a raycast target
 * only during that check, so in between it blocks nothing. The click handler builds on the release
 * hook: it counts releases that follow each other closely enough and calls its listeners when the
 * count is reached.
 */
#include "widgets/input/pointer/NoBlockPointerHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"
#include "runtime/ScopeExit.h"

namespace qz {

using engine::Input;

void NoBlockPointerHandler::Update() {
    if (!Input::MousePresent()) return PollTouch();
    if (const auto state = MouseState()) Process(*state, Input::MousePosition());
}

std::optional<NoBlockPointerHandler::PressState> NoBlockPointerHandler::MouseState() {
    // Both edges can fall in one frame, so the release is read first and a quick tap becomes
    // PressedAndReleased.
    const bool released = Input::GetMouseButtonUp(0);
    if (Input::GetMouseButtonDown(0)) return released ? PressState::PressedAndReleased : PressState::Pressed;
    if (released) return PressState::Released;
    if (Input::GetMouseButton(0)) return PressState::NotChanged;
    return std::nullopt;
}

void NoBlockPointerHandler::PollTouch() {
    if (Input::TouchCount() == 0) return;
    switch (const engine::Touch touch = Input::GetTouch(0); touch.phase) {
        case engine::TouchPhase::Began: return Process(PressState::Pressed, touch.position);
        case engine::TouchPhase::Ended: return Process(PressState::Released, touch.position);
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary: return Process(PressState::NotChanged, Input::MousePosition());
    }
}

void NoBlockPointerHandler::Process(PressState state, engine::Vector2 position) {
    // Checked for every state, so a press made over the object but released elsewhere gets no
    // release callback.
    if (!IsUnder(position)) return;
    if (state == PressState::NotChanged) return OnNoBlockPointerMove(*_pointerData);
    // PressedAndReleased passes both tests, which gives down and then up in the same frame.
    if (state != PressState::Released) OnNoBlockPointerDown(*_pointerData);
    if (state != PressState::Pressed) OnNoBlockPointerUp(*_pointerData);
}

bool NoBlockPointerHandler::IsUnder(engine::Vector2 position) {
    _pointerData->used = false;
    _pointerData->position = position;
    SetRaycastTarget(true);
    // Runs on every way out, so the graphic cannot stay a target and block the objects below.
    const ScopeExit restore([this] { SetRaycastTarget(false); });
    if (!_eventSystem) _eventSystem = engine::EventSystem::Current();
    _eventSystem->RaycastAll(*_pointerData, tempResult);
    return std::ranges::any_of(tempResult, [this](const auto& hit) { return hit.gameObject == GetGameObject(); });
}

void NoBlockPointerHandler::SetRaycastTarget(bool isTarget) {
    if (!_graphic) _graphic = GetComponent<engine::Graphic>();
    if (_graphic) _graphic->raycastTarget = isTarget;
}

void NoBlockClickHandler::Describe(TypeBuilder<NoBlockClickHandler>& type) {
    type.Field("clickTimes", &NoBlockClickHandler::clickTimes);
    type.Field("clickInterval", &NoBlockClickHandler::clickInterval);
}

void NoBlockClickHandler::AddClickListener(Action listener) {
    const std::scoped_lock lock(listenerMutex_);
    clickListener += std::move(listener);
}

void NoBlockClickHandler::RemoveClickListener(const Action& listener) {
    const std::scoped_lock lock(listenerMutex_);
    clickListener -= listener;
}

Event<> NoBlockClickHandler::Listeners() {
    // The lock covers only the copying. Listeners run without it and may add or remove listeners,
    // which would otherwise deadlock on this non-recursive mutex; such changes count from the next
    // click.
    const std::scoped_lock lock(listenerMutex_);
    Event<> copy;
    clickListener.ForEach([&](const Action& listener) { copy += listener; });
    return copy;
}

void NoBlockClickHandler::OnNoBlockPointerUp(engine::PointerEventData& /*eventData*/) {
    const double now = engine::Time::Real();
    // With clickTimes 3 and clickInterval 0.8, releases at 10.0, 10.5 and 11.0 count 1, 2, 3 and
    // make a click. A third at 11.4 comes 0.9 after the second and counts as 1 again.
    clickCounter = now - pruvClickTime < clickInterval ? clickCounter + 1 : 1;
    pruvClickTime = now;
    if (clickCounter < clickTimes) return;
    clickCounter = 0;
    pruvClickTime = 0;
    Listeners()();
}

}  // namespace qz
