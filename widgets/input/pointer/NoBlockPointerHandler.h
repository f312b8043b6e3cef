#pragma once

#include <mutex>

#include "engine/ui/events/EventData.h"

namespace qz {

namespace engine {
class EventSystem;
class Graphic;
}  // namespace engine

/// Notices presses, moves and releases over its object's graphic, also where that is covered, and takes none of them
/// away from the objects below.
class NoBlockPointerHandler : public engine::Script {
    QZ_TYPE(NoBlockPointerHandler, engine::Script, "QZFrame.NoBlockPointerHandler")

public:
    virtual void OnNoBlockPointerUp(engine::PointerEventData& /*eventData*/) {}
    /// In every frame in which the pointer is held.
    virtual void OnNoBlockPointerMove(engine::PointerEventData& /*eventData*/) {}
    virtual void OnNoBlockPointerDown(engine::PointerEventData& /*eventData*/) {}

protected:
    void Start() override { SetRaycastTarget(false); }

private:
    enum class PressState { Pressed, Released, PressedAndReleased, NotChanged };

    void Update() override;
    static std::optional<PressState> MouseState();
    void PollTouch();
    void Process(PressState state, engine::Vector2 position);
    bool IsUnder(engine::Vector2 position);
    void SetRaycastTarget(bool isTarget);

    std::vector<engine::RaycastResult> tempResult;
    Ref<engine::Graphic> _graphic;
    /// Found again when the one found first is gone.
    Ref<engine::EventSystem> _eventSystem;
    std::shared_ptr<engine::PointerEventData> _pointerData = New<engine::PointerEventData>();
};

/// Reports a series of releases over its object as one click, without blocking anything.
class NoBlockClickHandler : public NoBlockPointerHandler {
    QZ_TYPE(NoBlockClickHandler, NoBlockPointerHandler, "QZFrame.NoBlockClickHandler")

public:
    static void Describe(TypeBuilder<NoBlockClickHandler>& type);

    /// The releases that make a click, and the real seconds within which each must follow the one before.
    int clickTimes = 1;
    float clickInterval = 0.8f;

    /// From any thread; the listeners run on the main thread.
    void AddClickListener(Action listener);
    void RemoveClickListener(const Action& listener);

    void OnNoBlockPointerUp(engine::PointerEventData& eventData) override;

private:
    Event<> Listeners();

    Event<> clickListener;
    std::mutex listenerMutex_;
    int clickCounter = 0;
    double pruvClickTime = 0;
};

}  // namespace qz
