/*
 * Runs the engine inside the test process under manual time. The constructor takes over the clock,
 * points the application at folders inside a temporary one and collects console lines in logs.
 * Step moves the clock and then runs a frame, and StepFor and StepUntil both go through it.
 */
#include "tests/support/Sandbox.h"

#include <chrono>
#include <limits>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "runtime/Clock.h"
#include "runtime/Numeric.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"
#include "tests/support/WallTime.h"

namespace qz::test {

using namespace engine;

Sandbox::Sandbox() {
    Clock::StartStepping(DateTime(2024, 3, 15, 12));
    // Lifts the cap on a frame's delta, so that one long step counts in full.
    Time::maximumDeltaTime = std::numeric_limits<float>::max();
    RenderPipeline::drawsFrames = false;
    Application& application = Application::Get();
    application.packagedPath = folder / "package";
    CreateFolder(application.packagedPath);
    application.UseDataFolder(folder / "data");

    listener_ = [this](const std::string& text, const std::string&, LogType type) { logs.push_back({text, type}); };
    Console::Logged() += listener_;
}

Sandbox::~Sandbox() {
    // Comes before the listener is removed, so that lines logged during shutdown still reach logs.
    ShutDownEngine();
    Console::Logged() -= listener_;
}

void Sandbox::Step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        Clock::Advance(secondsEach);
        FrameLoop::RunFrame();
    }
}

void Sandbox::StepFor(double seconds) {
    // Rounds to whole frames: 1 s at 0.02 s each gives 50.
    Step(RoundToInt(seconds / kFrameSeconds));
}

bool Sandbox::StepUntil(const Delegate<bool()>& condition, double secondsEach) {
    using namespace std::chrono_literals;
    // Uses the steady clock because the stepped one stands still when secondsEach is 0. A
    // condition that already holds runs no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(WallSeconds(30));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Step(1, secondsEach);
    }
    return true;
}

int Sandbox::TakeLogs(std::string_view part) {
    return static_cast<int>(std::erase_if(logs, [&](const LogLine& line) { return Contains(line.text, part); }));
}

void Sandbox::ShutDownEngine() {
    FrameLoop::Shutdown();
}

}  // namespace qz::test
