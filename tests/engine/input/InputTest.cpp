/*
 * Tests the polled view of input, where events sent to the window are turned into a state that
 * holds for one frame. Mouse and key events are sent directly and seen after a Step, while the
 * finger tests go through User. The cases cover events that share a frame, key repeat, and touches
 * that double as the mouse.
 */
#include "engine/input/Input.h"

#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/User.h"

namespace qz::test {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;
using PolledInput = EngineTest;

TEST_F(PolledInput, ShowsAQuickClickAsAPressAndThenARelease) {
    EXPECT_FALSE(Input::MousePresent());
    // Both events arrive before the next frame, which must not swallow the click.
    for (const Kind kind : {Kind::MouseDown, Kind::MouseUp})
        Window::Get().Send({.kind = kind, .position = {3, 4}, .button = 1});
    const auto next = [&] {
        Step();
        return std::array{Input::GetMouseButtonDown(1), Input::GetMouseButton(1), Input::GetMouseButtonUp(1)};
    };
    // The press takes the first frame and the release is put off to the second, so code that polls
    // once a frame sees both.
    EXPECT_EQ(next(), (std::array{true, true, false}));
    EXPECT_EQ(next(), (std::array{false, false, true}));
    EXPECT_EQ(next(), (std::array{false, false, false}));
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MousePosition(), Vector2(3, 4));
}

TEST_F(PolledInput, ARepeatingKeyGoesDownOnce) {
    for (const bool isRepeat : {false, true}) {
        Window::Get().Send({.kind = Kind::KeyDown, .key = KeyCode::F1, .isRepeat = isRepeat});
        Step();
        // The repeat event leaves the key held but does not count as a new press.
        EXPECT_EQ(Input::GetKeyDown(KeyCode::F1), !isRepeat);
        EXPECT_TRUE(Input::GetKey(KeyCode::F1));
    }
}

TEST_F(PolledInput, FollowsFingersAndMirrorsTheFirstAsTheMouse) {
    User first(*this, 70), second(*this, 90);
    first.Press({10, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    second.Press({50, 50});
    second.MoveBy({5, 0});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    // Fingers are numbered from 0 in the order they came down, so the system's id 90 does not
    // show.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(5, 0));
    // The mouse stays with the first finger while the second moves.
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));
    second.Release();
    // A lifted finger can still be read in the frame in which it ends.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    Input::multiTouchEnabled = false;
    // With multi-touch off a second finger is ignored, and it does not step in when the first one
    // lifts: its later move leaves the count at 0.
    second.Press({50, 50});
    EXPECT_EQ(Input::TouchCount(), 1);
    first.Release();
    second.MoveBy({5, 0});
    EXPECT_EQ(Input::TouchCount(), 0);
    // Touches imitate the mouse buttons and position but do not make a mouse present.
    EXPECT_FALSE(Input::MousePresent());
}

}  // namespace
}  // namespace qz::test
