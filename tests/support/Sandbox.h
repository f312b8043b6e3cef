#pragma once

#include <string>
#include <vector>

#include "engine/platform/Console.h"
#include "tests/support/TempFolder.h"

namespace qz::test {

/// The engine on a stepped clock, with empty package and data folders and a captured console.
/// There is one per process; it shuts the engine down when it goes. Its frames draw nothing, since software drawing
/// is slow: take a Screenshot, or set RenderPipeline::drawsFrames.
class Sandbox {
public:
    static constexpr double kFrameSeconds = 0.02;

    struct LogLine {
        std::string text;
        engine::LogType type;
    };

    Sandbox();
    ~Sandbox();

    /// Advances the clock and runs a frame, `frames` times.
    void Step(int frames = 1, double secondsEach = kFrameSeconds);
    void StepFor(double seconds);
    /// Runs frames until the condition holds, and tells whether it did within 30 s of wall time (stretched by
    /// QZ_TIME_FACTOR, as WallSeconds says). Each frame also
    /// leaves a millisecond to workers and sockets. With `secondsEach` 0 no game-time limit can run out meanwhile.
    [[nodiscard]] bool StepUntil(const Delegate<bool()>& condition, double secondsEach = kFrameSeconds);

    /// How many console lines, of any type, contain the text. It forgets them, so an error counts as expected.
    int TakeLogs(std::string_view part);
    void ShutDownEngine();

    TempFolder folder;
    std::vector<LogLine> logs;

private:
    Delegate<void(const std::string&, const std::string&, engine::LogType)> listener_;
};

}  // namespace qz::test
