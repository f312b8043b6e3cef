#pragma once

#include "engine/platform/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Sandbox.h"

namespace qz::test {

/// A point of the screen, given as such or as the middle of an object (or a component's object) as it is drawn.
struct ScreenPoint {
    ScreenPoint(float x, float y) : position(x, y) {}
    ScreenPoint(engine::Vector2 point) : position(point) {}
    template <std::derived_from<engine::SceneElement> T>
    ScreenPoint(const Ref<T>& object) : position(MiddleOf(*object)) {}

    static engine::Vector2 MiddleOf(const engine::SceneElement& object);

    engine::Vector2 position;
};

/// One finger, or the mouse's left button, and the keyboard. Its input enters where the window's does, and each of its
/// steps runs a frame: `User user{*this}; user.Tap(button);`. A canvas needs a GraphicRaycaster to be hit.
class User {
public:
    static constexpr int kMouse = -1;

    explicit User(Sandbox& sandbox, int finger = 0) : sandbox_(sandbox), finger_(finger) {}

    void Press(ScreenPoint at);
    /// In a straight line, a step in each frame.
    void MoveTo(ScreenPoint to, int frames = 1);
    void MoveBy(engine::Vector2 way, int frames = 1) { MoveTo(position_ + way, frames); }
    void Release();

    void Tap(ScreenPoint at);
    /// Presses, moves and lets go while still moving.
    void Drag(ScreenPoint from, engine::Vector2 way, int frames = 5);
    void TurnWheel(ScreenPoint at, engine::Vector2 notches);
    void HitKey(engine::KeyCode key);
    /// As the window reports typed text, in one frame.
    void TypeText(std::string text);

private:
    void SendPointer(engine::InputEvent::Kind asMouse, engine::InputEvent::Kind asFinger);
    void Send(const engine::InputEvent& event);

    Sandbox& sandbox_;
    int finger_;
    engine::Vector2 position_;
};

}  // namespace qz::test
