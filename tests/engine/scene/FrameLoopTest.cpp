#include "engine/scene/FrameLoop.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "runtime/Clock.h"
#include "tests/support/EngineTest.h"

namespace qz::engine {
namespace {

class FrameLoopRun : public test::EngineTest {
protected:
    /// Runs the loop at ten frames a second until `frames` have started, and gives the time each started at. Every
    /// look of the wait costs two milliseconds of the stepped clock, as a slice of its sleep would; the first `early`
    /// looks end the wait. With `sleeps`, the loop waits between looks as on a display's connection, and each such
    /// wait lasts as long as it is allowed to.
    std::vector<double> Run(int frames, int early, bool sleeps = false) {
        Application& application = Application::Get();
        application.targetFrameRate = 10;
        FrameLoop::WakesEarly() = [&early] {
            Clock::Advance(0.002);
            return early-- > 0;
        };
        // A microsecond beyond its time, as a real wait wakes a little after it.
        if (sleeps) FrameLoop::WaitsForWake() = [](double seconds) { Clock::Advance(std::max(seconds, 0.0) + 1e-6); };
        std::vector<double> starts;
        const auto note = [&] {
            starts.push_back(Clock::Seconds());
            if (std::ssize(starts) == frames) application.Quit();
        };
        FrameLoop::On(Phase::Window) += note;
        FrameLoop::Run();
        FrameLoop::On(Phase::Window) -= note;
        FrameLoop::WakesEarly() = nullptr;
        FrameLoop::WaitsForWake() = nullptr;
        return starts;
    }
};

TEST_F(FrameLoopRun, AFrameWokenEarlyKeepsTheNextAWholeFrameAfterIt) {
    const std::vector<double> starts = Run(24, 20);
    ASSERT_EQ(starts.size(), 24u);
    // The first frame starts at once and the twenty woken ones follow it by one look each.
    for (int frame = 1; frame <= 20; ++frame) EXPECT_NEAR(starts[frame] - starts[frame - 1], 0.002, 1e-6) << frame;
    // Then the pace is the target rate again, with no pause for the frames that came early.
    for (int frame = 21; frame < 24; ++frame) EXPECT_NEAR(starts[frame] - starts[frame - 1], 0.1, 0.0025) << frame;
}

TEST_F(FrameLoopRun, KeepsTheTargetRateWhenNothingWakesIt) {
    const std::vector<double> starts = Run(6, 0);
    ASSERT_EQ(starts.size(), 6u);
    for (int frame = 1; frame < 6; ++frame) EXPECT_NEAR(starts[frame], 0.1 * frame, 0.0025) << frame;
}

TEST_F(FrameLoopRun, AWaitOnTheDisplayEndsAtTheDeadlineAfterTheLookBeforeIt) {
    // The time that a look takes is not added to the wait after it.
    const std::vector<double> starts = Run(6, 0, true);
    ASSERT_EQ(starts.size(), 6u);
    for (int frame = 1; frame < 6; ++frame) EXPECT_NEAR(starts[frame], 0.1 * frame, 1e-4) << frame;
}

}  // namespace
}  // namespace qz::engine
