#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "bench/Bars.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/Exception.h"
#include "tests/support/VirtualDisplay.h"

namespace qz::bench {
namespace {

using namespace engine;

constexpr double kSettleSeconds = 1;
constexpr double kMeasuredSeconds = 5;

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Idle {
    /// Processor milliseconds per second of wall time, and frames per second.
    double milliseconds = 0;
    double rate = 0;
};

/// Runs the real frame loop at 60 frames a second in a window of its own, drawing nothing, and measures it once it has
/// settled. The engine can run its loop once per process, so each measurement is made in a child.
Idle MeasureIdle(bool watchesResizes) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw Exception("Cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        Screen::Get().SetResolution(200, 100);
        Window& window = Window::Get();
        window.headless = false;
        window.Open();
        // Without the window's wake the loop sleeps once per frame.
        if (!watchesResizes) FrameLoop::WakesEarly() = nullptr;
        Application& application = Application::Get();
        application.targetFrameRate = 60;
        using Wall = std::chrono::steady_clock;
        const Wall::time_point start = Wall::now();
        std::optional<Wall::time_point> from;
        double processorFrom = 0;
        int frames = 0;
        Idle idle;
        FrameLoop::On(Phase::Window) += [&] {
            const double seconds = std::chrono::duration<double>(Wall::now() - start).count();
            if (!from && seconds >= kSettleSeconds) {
                from = Wall::now();
                processorFrom = ProcessorSeconds();
                return;
            }
            if (!from) return;
            ++frames;
            const double measured = std::chrono::duration<double>(Wall::now() - *from).count();
            if (measured < kMeasuredSeconds) return;
            idle = {(ProcessorSeconds() - processorFrom) * 1000 / measured, frames / measured};
            application.Quit();
        };
        FrameLoop::Run();
        const bool written = write(pipe[1], &idle, sizeof idle) == sizeof idle;
        _exit(written ? 0 : 1);
    }
    close(pipe[1]);
    Idle idle;
    const bool read = ::read(pipe[0], &idle, sizeof idle) == sizeof idle;
    close(pipe[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0 || !read) throw Exception("The idle window did not finish");
    return idle;
}

}  // namespace

QZ_BENCHMARK(IdleWindow) {
    const test::VirtualDisplay display(200, 100);
    const Idle sleeping = MeasureIdle(false);
    const Idle watching = MeasureIdle(true);
    Note("frames per second of an idle window, sleeping once a frame", sleeping.rate, "");
    Note("processor time of that window, sleeping once a frame", sleeping.milliseconds, "ms/s");
    Note("frames per second, while a resize also ends the wait", watching.rate, "");
    AtMost("processor time added by ending the wait at a resize", watching.milliseconds - sleeping.milliseconds, 2,
           "ms/s");
}

}  // namespace qz::bench
