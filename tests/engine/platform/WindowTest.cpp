/*
 * Opens the engine's window on a virtual display and drives it from outside with clicks, keys and
 * resizes. Input comes back through the inputReceived event into a list the tests search, while
 * drawing is checked by reading pixels off the display. The last two tests leave the frame loop
 * alone and call its wake and wait hooks directly, because a step would take the very event they
 * are waiting to see.
 */
#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/VirtualDisplay.h"
#include "tests/support/WallTime.h"

namespace qz::test {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

class RealWindow : public EngineTest {
protected:
    // The display is a member, so it is running before this body. The size, the headless switch
    // and the listener are set before Open, so that the window starts with them and its first
    // events are recorded.
    RealWindow() {
        Screen::Get().SetResolution(200, 100);
        Window& window = Window::Get();
        window.headless = false;
        window.inputReceived += [this](const InputEvent& event) { events.push_back(event); };
        window.Open();
    }

    /// The next event of that kind.
    InputEvent Await(Kind kind) {
        // Finds the earliest event of the kind and leaves others in the list, so the order between
        // different kinds is not checked, only the order within one kind.
        const auto find = [&] { return std::ranges::find(events, kind, &InputEvent::kind); };
        if (!StepUntil([&] { return find() != events.end(); })) throw Exception("The event did not come");
        const InputEvent event = *find();
        // Removing the event lets the next call for the same kind return the one after it.
        events.erase(find());
        return event;
    }

    VirtualDisplay display{200, 100};
    std::vector<InputEvent> events;
};

TEST_F(RealWindow, ReportsMouseWheelKeysAndTextInScreenTerms) {
    // On a phone the left button is a finger; elsewhere it is the mouse's.
    display.Click(30, 20);
    const InputEvent down = Await(Kind::TouchDown);
    EXPECT_EQ(down.position, Vector2(30, 20));
    EXPECT_EQ(down.finger, Window::kMouseFinger);
    EXPECT_EQ(Await(Kind::TouchUp).finger, Window::kMouseFinger);
    Application::Get().platform = Platform::Linux;
    display.Click(40, 30);
    EXPECT_EQ(Await(Kind::MouseDown).position, Vector2(40, 30));
    EXPECT_EQ(Await(Kind::MouseUp).button, 0);
    // The touch of the first click was already taken from the list, so a TouchDown found here
    // could only come from the click made as Linux.
    EXPECT_TRUE(std::ranges::none_of(events, [](const InputEvent& e) { return e.kind == Kind::TouchDown; }));
    Application::Get().platform = Platform::Android;
    // X numbers the right button 3 and a wheel turn upwards 4; the engine reports them as button 1
    // and a scroll of +1. Neither is treated as a finger, even on a phone.
    display.Do("click 3 click 4");
    EXPECT_EQ(Await(Kind::MouseDown).button, 1);
    EXPECT_EQ(Await(Kind::Wheel).scroll, Vector2(0, 1));

    // Keys go to the focused window, and --sync waits for the focus before the first key is sent.
    display.Do("search --name qzframe windowfocus --sync key a F2 Escape Left");
    for (const KeyCode key : {KeyCode{'a'}, KeyCode::F2, KeyCode::Escape, KeyCode::LeftArrow}) {
        EXPECT_EQ(Await(Kind::KeyUp).key, key);
    }
    EXPECT_EQ(Await(Kind::Text).text, "a");
    EXPECT_TRUE(Application::Get().IsFocused());
}

TEST_F(RealWindow, ShowsTheFrameRightSideUpAndResizesTheScreen) {
    RenderPipeline::drawsFrames = true;
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    // Red, green and blue all differ in this colour, so swapped channels would show.
    camera->backgroundColor = Color::Parse("#FF8000");
    // The camera fills the lower left quarter: 100 by 50 of the 200 by 100 window. The point (90,
    // 10) lies inside and (90, 60) above it, so an upside-down frame would exchange their colours.
    camera->rect = {0, 0, 0.5f, 0.5f};
    const auto shows = [&](int x, int y, std::string_view color) {
        return StepUntil([&] { return IsColor(color).Matches(display.Pixel(x, y)); });
    };
    EXPECT_TRUE(shows(90, 10, "#FF8000"));
    EXPECT_TRUE(shows(90, 60, "black"));

    display.Do("search --name qzframe windowsize 100 100");
    EXPECT_TRUE(StepUntil([] { return Screen::Get().Width() == 100; }));
    // At 100 by 100 the quarter is only 50 wide, which leaves x = 90 outside and x = 40 inside.
    EXPECT_TRUE(shows(90, 10, "black"));
    EXPECT_TRUE(shows(40, 10, "#FF8000"));

    Screen::Get().SetResolution(160, 100);
    // At a width of 160 the quarter reaches x = 80, so x = 70 is covered now although it was not
    // at a width of 100.
    EXPECT_TRUE(shows(70, 10, "#FF8000"));
    EXPECT_EQ(Screen::Get().Width(), 160);
}

TEST_F(RealWindow, AResizeEndsTheWaitForTheNextFrameUntilAFrameTakesIt) {
    const Delegate<bool()> wakes = FrameLoop::WakesEarly();
    ASSERT_TRUE(wakes);
    // The window's own first events are taken by a frame first.
    ASSERT_TRUE(StepUntil([&] { return !wakes(); }));
    display.Do("search --name qzframe windowsize 120 100");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(WallSeconds(10));
    // This polls without stepping, since a step would let a frame take the resize and clear the
    // wake.
    while (!wakes() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(wakes());
    // One frame takes the new size, after which there is nothing left to wake for.
    Step(1);
    EXPECT_EQ(Screen::Get().Width(), 120);
    EXPECT_FALSE(wakes());
}

TEST_F(RealWindow, TheWaitForTheNextFrameSleepsUntilTheDisplaySendsSomething) {
    const Delegate<bool()> wakes = FrameLoop::WakesEarly();
    const Delegate<void(double)> waits = FrameLoop::WaitsForWake();
    ASSERT_TRUE(wakes && waits);
    ASSERT_TRUE(StepUntil([&] { return !wakes(); }));
    // A loop that looked every few milliseconds would look a hundred times in these 0.3 s.
    int looks = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (; elapsed() < 0.3; ++looks) {
        EXPECT_FALSE(wakes());
        // The wait gets only the time that remains, so one that sleeps properly needs about one
        // look.
        waits(0.3 - elapsed());
    }
    // A few looks are allowed for waits that return a little early.
    EXPECT_LE(looks, 5);
    // A resize made meanwhile ends the wait at once, however long it was to be.
    std::thread resize([&] { display.Do("search --name qzframe windowsize 120 100"); });
    const auto resized = std::chrono::steady_clock::now();
    const double limit = WallSeconds(10);
    const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - resized).count();
    };
    while (!wakes() && since() < limit) waits(limit - since());
    resize.join();
    EXPECT_TRUE(wakes());
    // Being under the limit shows that the resize ended the wait and not the timeout.
    EXPECT_LT(since(), limit);
}

}  // namespace
}  // namespace qz::test
