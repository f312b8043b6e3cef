/*
 * Runs the game from the command line and turns the outcome into an exit code. main parses the
 * options and calls Play, which prepares the package, network, data folder, screen and window,
 * then registers listeners and enters the frame loop. The reasons to quit (a signal, a frame
 * count, a stage, a timeout) are each polled in the Window phase, and they end the loop through
 * Application::Quit. The screenshot hangs on the quitting event, so it is taken whichever of them
 * came first.
 */
#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "engine/assets/Package.h"
#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "player/Options.h"
#include "runtime/CrashReport.h"
#include "runtime/io/File.h"
#include "runtime/reflect/Module.h"

namespace qz::player {
namespace {

using namespace engine;

constexpr int kFailed = 1;
constexpr int kMisused = 2;

// Set by the signal handler, which does nothing else, and read once a frame by QuitWhenDue.
std::atomic<bool> interrupted = false;

/// The first SIGINT or SIGTERM quits in good order; the same one again ends a program that is stuck.
void CatchInterrupts() {
    struct sigaction action{};
    action.sa_handler = [](int) { interrupted = true; };
    // SA_RESETHAND restores the default action after one delivery, so a repeat ends the process;
    // SA_RESTART lets restartable system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// Without a last frame the comparison with the empty optional is false, so only a signal quits.
// That is why Play registers this even when no frame count was given.
void QuitWhenDue(std::optional<int> lastFrame) {
    Application& application = Application::Get();
    if (!application.IsQuitRequested() && (interrupted || Time::FrameCount() == lastFrame)) application.Quit();
}

/// Quits with 0 in the frame after the one in which the stage entered: by then that frame has been drawn.
void QuitOnceEntered(const std::string& stageName) {
    // Shared by the two listeners, which outlive this call. It stays empty until the stage enters,
    // and later entries do not move it: entered in frame 40, the test 40 > 40 fails and frame 41
    // quits.
    const auto enteredFrame = std::make_shared<std::optional<int>>();
    Application::Get().stageEntered += [enteredFrame, stageName](const std::string& entered) {
        if (entered == stageName && !*enteredFrame) *enteredFrame = Time::FrameCount();
    };
    FrameLoop::On(Phase::Window) += [enteredFrame] {
        Application& application = Application::Get();
        if (*enteredFrame && Time::FrameCount() > **enteredFrame && !application.IsQuitRequested()) application.Quit();
    };
}

void QuitWhenTimedOut(double seconds, const std::string& awaited) {
    // The deadline is fixed here, before Play loads the first scene, so the time spent loading
    // counts towards it.
    FrameLoop::On(Phase::Window) += [deadline = Time::Real() + seconds, seconds, awaited] {
        Application& application = Application::Get();
        // A quit that was already requested keeps its own exit code.
        if (application.IsQuitRequested() || Time::Real() < deadline) return;
        const std::string what = awaited.empty() ? "" : ": the stage " + awaited + " has not entered";
        std::cerr << "qz-player: timed out after " << seconds << " s" << what << '\n';
        application.Quit(Options::kTimedOut);
    };
}

// Draws the screen anew before reading it back. A failure while drawing, encoding or writing turns
// the exit code into kFailed.
void SaveScreenshot(const std::string& path) {
    const bool saved = Guarded([&] {
        RenderPipeline::DrawScreen();
        WriteAtomically(path, RenderTexture::OfScreen()->ReadBack()->EncodeToPNG());
    });
    if (!saved) Application::Get().Quit(kFailed);
}

int Play(const Options& options) {
    CrashReport::Install();
    // Made absolute, as the data folder is below, so that neither depends on the working directory
    // later.
    if (!options.moduleFolder.empty()) Module::SetImageFolder(std::filesystem::absolute(options.moduleFolder));
    Application& application = Application::Get();
    Package::Open(options.package);
    // A wrong path ends the run at the start; an empty one means that no extra roots were named.
    if (!options.caFile.empty() && !FileExists(options.caFile))
        throw FileNotFoundException("There is no file " + options.caFile);
    Network::SetTrustFile(options.caFile);
    const std::string data = std::filesystem::absolute(options.data).lexically_normal();
    // Clearing must come before the folder is taken into use, or it would remove what this run has
    // begun to keep there.
    if (options.fresh) Application::ClearDataFolder(data);
    application.UseDataFolder(data);
    if (options.size) Screen::Get().SetResolution(options.size->x, options.size->y);

    Window& window = Window::Get();
    window.headless = options.headless;
    window.title = application.identifier;
    // A machine that cannot show the game says so now, and not in every frame.
    if (!options.headless) Gpu::Start();

    CatchInterrupts();
    // Until a stage enters, the screen may still be a picture of the one before.
    application.stageEntered +=
        [](const std::string& stage) { std::cout << "qz-player: the stage " << stage << " has entered" << std::endl; };
    FrameLoop::On(Phase::Window) += [lastFrame = options.frames] { QuitWhenDue(lastFrame); };
    if (!options.untilStage.empty()) QuitOnceEntered(options.untilStage);
    if (options.timeout) QuitWhenTimedOut(*options.timeout, options.untilStage);
    if (!options.screenshot.empty()) application.quitting += [path = options.screenshot] { SaveScreenshot(path); };
    // Comes after the listeners are registered, so that a stage entered early is still noticed.
    Package::LoadFirstScene();
    return FrameLoop::Run();
}

}  // namespace
}  // namespace qz::player

int main(int count, char** arguments) {
    using namespace qz::player;
    // Declared outside the try so that the handler can tell the cases apart: still empty means
    // that parsing threw, which prints the usage and returns 2; filled means that the run itself
    // failed, which returns 1.
    std::optional<Options> options;
    try {
        options = Options::Parse(std::vector<std::string>(arguments + 1, arguments + count));
        if (options->help) {
            std::cout << Options::kUsage << '\n';
            return 0;
        }
        return Play(*options);
    } catch (const std::exception& error) {
        std::cerr << "qz-player: " << error.what() << '\n';
        if (options) return kFailed;
        std::cerr << Options::kUsage << '\n';
        return kMisused;
    }
}
