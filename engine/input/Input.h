#pragma once

#include "engine/platform/InputEvent.h"

namespace qz::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, from the frame of its press to that of its release.
struct Touch {
    /// The lowest number that was free when it came down.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    /// Since the previous frame.
    Vector2 deltaPosition;
};

/// The mouse, the fingers and the keys as they are in this frame. The first finger also acts as the mouse and its left
/// button. A pointer's press and release never fall into one frame, so polling misses neither. Main thread only.
class Input {
public:
    /// When off, a finger that comes down while another is on the screen is ignored.
    static inline bool multiTouchEnabled = true;

    /// True in a desktop window, and elsewhere once a mouse has been used.
    static bool MousePresent();
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    /// Whether it is held, went down in this frame, went up in this frame. 0 is left, 1 right and 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// Oldest first.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return CountOf(Touches()); }
    static Touch GetTouch(int index) { return At(Touches(), index); }

    /// What happened in this frame, in order, typed text included. A touch event's `finger` is its `fingerId`.
    static const std::vector<InputEvent>& Events();
    /// Raised in every frame, once the above is up to date.
    static Event<>& Updated();
};

}  // namespace qz::engine
