#pragma once

#include "engine/scene/Time.h"
#include "widgets/input/pointer/UIEventListenerMgr.h"

namespace qz {

/// Measures a press, in game time, against the click time that held when it was made.
class PressTimer {
public:
    void Press() {
        _isPointerDown = true;
        _pointerDownTimePassed = 0;
    }
    /// The time stays as it is until the next press.
    void End() { _isPointerDown = false; }
    bool IsDown() const { return _isPointerDown; }
    bool IsShort() const { return _pointerDownTimePassed < DEFAULT_CLICK_TIME; }

    /// Once a frame: counts that frame, and tells whether the pointer is down and has been for too long for a click.
    bool Advance() {
        if (!_isPointerDown) return false;
        _pointerDownTimePassed += engine::Time::DeltaTime();
        return _pointerDownTimePassed > DEFAULT_CLICK_TIME;
    }

private:
    float DEFAULT_CLICK_TIME = UIEventListenerMgr::LimitClickTime;
    bool _isPointerDown = false;
    float _pointerDownTimePassed = 0;
};

}  // namespace qz
