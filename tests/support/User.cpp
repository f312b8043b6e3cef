/*
 * Turns gestures and keystrokes into input events for the window and steps the sandbox once after
 * each event. Pointer events share the stored position: a press or move sets it, and a release
 * happens wherever it was last left.
 */
#include "tests/support/User.h"

#include "engine/platform/Window.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace qz::test {

using namespace engine;
using Kind = InputEvent::Kind;

Vector2 ScreenPoint::MiddleOf(const SceneElement& object) {
    // Brings layout up to date first, because the rectangle and transform read below depend on it.
    Canvas::ForceUpdateCanvases();
    const Ref<RectTransform> rect = object.GetRectTransform();
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>(true);
    // Without a RectTransform the object's own origin is projected, and without a canvas the main
    // camera does it.
    const Vector3 middle = object.GetTransform()->TransformPoint({rect ? rect->GetRect().Center() : Vector2(), 0});
    return RectTransformUtility::WorldToScreenPoint(canvas ? canvas->EventCamera() : Camera::Main(), middle);
}

void User::Press(ScreenPoint at) {
    position_ = at.position;
    SendPointer(Kind::MouseDown, Kind::TouchDown);
}

void User::MoveTo(ScreenPoint to, int frames) {
    const Vector2 from = position_;
    for (int frame = 1; frame <= frames; ++frame) {
        // From x 0 to 100 in 4 frames this sends 25, 50, 75 and 100. With 0 frames nothing is sent
        // and the position stays.
        position_ = Lerp(from, to.position, static_cast<float>(frame) / static_cast<float>(frames));
        SendPointer(Kind::MouseMove, Kind::TouchMove);
    }
}

void User::Release() {
    SendPointer(Kind::MouseUp, Kind::TouchUp);
}

void User::Tap(ScreenPoint at) {
    Press(at);
    Release();
}

// The default 5 frames make 7 steps: the press, five moves and the release.
void User::Drag(ScreenPoint from, Vector2 way, int frames) {
    Press(from);
    MoveBy(way, frames);
    Release();
}

void User::TurnWheel(ScreenPoint at, Vector2 notches) {
    Send({.kind = Kind::Wheel, .position = at.position, .scroll = notches});
}

void User::HitKey(KeyCode key) {
    Send({.kind = Kind::KeyDown, .key = key});
    Send({.kind = Kind::KeyUp, .key = key});
}

void User::TypeText(std::string text) {
    Send({.kind = Kind::Text, .text = std::move(text)});
}

void User::SendPointer(Kind asMouse, Kind asFinger) {
    Send({.kind = finger_ == kMouse ? asMouse : asFinger, .position = position_, .finger = finger_});
}

void User::Send(const InputEvent& event) {
    Window::Get().Send(event);
    sandbox_.Step();
}

}  // namespace qz::test
