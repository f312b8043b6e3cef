/*
 * Turns window events into input state that stays fixed for a frame. Enqueue collects events as
 * they arrive, and BeginFrame, run in the Input phase, resets what belonged to the last frame and
 * applies the waiting ones in order. MustWait ends that early when an event would hide a change of
 * this frame, leaving the rest for the next. The first finger down also acts as mouse button 0.
 * The static getters read the one State that results.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/platform/Console.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

using Kind = InputEvent::Kind;

template <class T>
bool Has(const std::vector<T>& items, T item) {
    return std::ranges::find(items, item) != items.end();
}

/// Buttons or keys: those that are held, and those that changed in this frame.
template <class T>
struct Switches {
    void BeginFrame() {
        down.clear();
        up.clear();
    }
    void Set(T which, bool isHeld) {
        // A repeated press or a stray release changes nothing, so a key that auto-repeats counts
        // as pressed once.
        if (Has(held, which) == isHeld) return;
        (isHeld ? down : up).push_back(which);
        std::erase(held, which);
        if (isHeld) held.push_back(which);
    }
    bool Changed(T which) const { return Has(down, which) || Has(up, which); }

    std::vector<T> held, down, up;
};

struct State {
    void Enqueue(const InputEvent& event) {
        // Successive moves of one finger or of the mouse collapse into the newest. Nothing is
        // lost, since positions are absolute: moves to 10, 20 and 30 leave one event, and the
        // distance is still taken from the last applied position. Only the last waiting event is
        // compared, so a move never jumps across a press.
        const bool isMove = event.kind == Kind::MouseMove || event.kind == Kind::TouchMove;
        if (isMove && !waiting.empty() && waiting.back().kind == event.kind && waiting.back().finger == event.finger)
            waiting.pop_back();
        waiting.push_back(event);
    }

    void BeginFrame() {
        events.clear();
        buttons.BeginFrame();
        keys.BeginFrame();
        scroll = {};
        // An ended touch has been visible for one frame by now. Those that stay become stationary
        // before new events are applied, so that their deltas cover this frame alone.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position, {}};
        // The first event that must wait holds back all behind it, which keeps their order. A
        // click that arrives whole shows its press in this frame and its release in the next.
        for (; !waiting.empty() && !MustWait(waiting.front()); waiting.pop_front()) {
            if (Apply(waiting.front())) events.push_back(std::move(waiting.front()));
        }
        RaiseGuarded(updated);
    }

    /// Whether the event would hide a press or a release of this frame.
    bool MustWait(const InputEvent& event) {
        switch (event.kind) {
            case Kind::MouseDown:
            case Kind::MouseUp: return buttons.Changed(event.button);
            // A new first finger would press button 0 again in the frame that released it.
            case Kind::TouchDown: return Has(buttons.up, 0);
            case Kind::TouchUp: {
                const Touch* touch = FindTouch(event.finger);
                // Ending the touch now would overwrite Began before anyone saw it.
                return touch && touch->phase == TouchPhase::Began;
            }
            // Keys don't wait: a key tapped within one frame is in both `down` and `up`, and not
            // in `held`.
            default: return false;
        }
    }

    /// False for an event that is to be ignored.
    bool Apply(InputEvent& event) {
        switch (event.kind) {
            case Kind::TouchDown: return AddTouch(event.finger, event.position) && ApplyTouch(event);
            case Kind::TouchMove:
            case Kind::TouchUp: return ApplyTouch(event);
            case Kind::KeyDown:
            case Kind::KeyUp: keys.Set(event.key, event.kind == Kind::KeyDown); return true;
            case Kind::Text: return true;
            case Kind::MouseDown:
            case Kind::MouseUp: buttons.Set(event.button, event.kind == Kind::MouseDown); break;
            case Kind::Wheel: scroll += event.scroll; break;
            case Kind::MouseMove: break;
        }
        // Reached by mouse and wheel events, not by touches, which move the pointer without
        // counting as a mouse.
        mouseUsed = true;
        mousePosition = event.position;
        return true;
    }

    bool AddTouch(std::int64_t finger, Vector2 position) {
        // A refused finger gets no entry in `fingerIds`, so its later moves and release are
        // ignored too.
        if (fingerIds.contains(finger) || (!Input::multiTouchEnabled && !fingerIds.empty())) return false;
        // Takes the lowest id not in `touches`, where ended ones still count. If 0 was lifted in
        // this frame while 1 is down, a new finger gets 2.
        int id = 0;
        while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
        // When this finger lifts, no other takes over the mouse until all are up and a new one
        // comes down.
        if (fingerIds.empty()) mouseFingerId = id;
        fingerIds[finger] = id;
        touches.push_back({id, TouchPhase::Began, position, {}});
        return true;
    }

    bool ApplyTouch(InputEvent& event) {
        Touch* touch = FindTouch(event.finger);
        if (!touch) return false;
        // Adds up over the frame: from 10 to 25 and on to 30 gives 20.
        touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
        if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
        if (event.kind == Kind::TouchUp) {
            touch->phase = TouchPhase::Ended;
            // The platform may reuse its number at once, while the ended touch stays listed until
            // the next BeginFrame.
            fingerIds.erase(event.finger);
        }
        if (touch->fingerId == mouseFingerId) {
            mousePosition = event.position;
            // For a move this sets a button that is already held, which has no effect.
            buttons.Set(0, event.kind != Kind::TouchUp);
            if (event.kind == Kind::TouchUp) mouseFingerId.reset();
        }
        // Readers of Events see the same ids as in Touches. The platform's number is needed until
        // here, for the lookup and the erasing.
        event.finger = touch->fingerId;
        return true;
    }

    Touch* FindTouch(std::int64_t finger) {
        const auto id = fingerIds.find(finger);
        // The search can't fail, because a finger leaves `fingerIds` when its touch ends, before
        // the touch is removed.
        return id == fingerIds.end() ? nullptr : &*std::ranges::find(touches, id->second, &Touch::fingerId);
    }

    std::deque<InputEvent> waiting;
    std::vector<InputEvent> events;
    Event<> updated;
    Switches<int> buttons;
    Switches<KeyCode> keys;
    Vector2 mousePosition;
    Vector2 scroll;
    bool mouseUsed = false;
    std::vector<Touch> touches;
    /// By the platform's number, for the fingers that are down.
    std::unordered_map<std::int64_t, int> fingerIds;
    std::optional<int> mouseFingerId;
};

State& Get() {
    static Immortal<State> state;
    return *state;
}

// From the start, since input may arrive before anything asks for it.
[[maybe_unused]] const bool subscribed = [] {
    Window::Get().inputReceived += [](const InputEvent& event) { Get().Enqueue(event); };
    FrameLoop::On(Phase::Input) += [] { Get().BeginFrame(); };
    return true;
}();

}  // namespace

bool Input::MousePresent() {
    // A window is taken to have a mouse; a headless run has one after its first mouse event.
    return Get().mouseUsed || !Window::Get().headless;
}

Vector2 Input::MousePosition() {
    return Get().mousePosition;
}

Vector2 Input::MouseScrollDelta() {
    return Get().scroll;
}

bool Input::GetMouseButton(int button) {
    return Has(Get().buttons.held, button);
}

bool Input::GetMouseButtonDown(int button) {
    return Has(Get().buttons.down, button);
}

bool Input::GetMouseButtonUp(int button) {
    return Has(Get().buttons.up, button);
}

bool Input::GetKey(KeyCode key) {
    return Has(Get().keys.held, key);
}

bool Input::GetKeyDown(KeyCode key) {
    return Has(Get().keys.down, key);
}

bool Input::GetKeyUp(KeyCode key) {
    return Has(Get().keys.up, key);
}

const std::vector<Touch>& Input::Touches() {
    // The list changes in place at the next BeginFrame, so copy what must last longer.
    return Get().touches;
}

const std::vector<InputEvent>& Input::Events() {
    return Get().events;
}

Event<>& Input::Updated() {
    // Raised once a frame, after the events have been applied, so handlers see the new state.
    return Get().updated;
}

}  // namespace qz::engine
