#pragma once

#include "engine/math/Math.h"

namespace qz::engine {

/// A key that types a character has that character's code, in lower case: KeyCode{'a'}.
enum class KeyCode {
    None = 0,
    Backspace = '\b',
    Tab = '\t',
    Return = '\r',
    /// Also a phone's back button.
    Escape = 27,
    Space = ' ',
    Delete = 127,
    UpArrow = 0x110000,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};
QZ_ENUM(KeyCode, "Engine.KeyCode", None, Backspace, Tab, Return, Escape, Space, Delete, UpArrow, DownArrow, LeftArrow,
        RightArrow, Home, End, PageUp, PageDown, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
        F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12)

/// One thing that the user did.
struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, TouchDown, TouchUp, TouchMove, Wheel, KeyDown, KeyUp, Text };

    Kind kind = Kind::MouseMove;
    /// Of the mouse or the finger, in screen pixels from the lower left corner.
    Vector2 position;
    /// 0 is left, 1 right and 2 middle.
    int button = 0;
    /// The same from a finger's press to its release.
    std::int64_t finger = 0;
    /// Notches of the wheel; positive is right and up.
    Vector2 scroll;
    KeyCode key = KeyCode::None;
    /// The key is being held, and was already reported as down.
    bool isRepeat = false;
    std::string text;
};

}  // namespace qz::engine
