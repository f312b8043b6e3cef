#include "engine/scene/FrameLoop.h"

#include "engine/platform/Application.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "runtime/Clock.h"
#include "runtime/Immortal.h"
#include "runtime/ScopeExit.h"

namespace qz::engine {
namespace {

void Raise(Phase phase) {
    RaiseGuarded(FrameLoop::On(phase));
}

/// While something may end the wait early, it is asked whenever its source has news, or every few milliseconds when
/// there is no way to wait for that. Returns the time that the frame starts at: the deadline, or the moment the wait
/// was ended, from which the next frame is a whole frame later.
double WaitUntil(double due) {
    constexpr double kSlice = 0.002;
    const Delegate<bool()> wakes = FrameLoop::WakesEarly();
    if (!wakes) {
        Clock::SleepUntil(due);
        return due;
    }
    const Delegate<void(double)> waits = FrameLoop::WaitsForWake();
    for (double now = Clock::Seconds(); now < due; now = Clock::Seconds()) {
        if (wakes()) return now;
        // The look takes time of its own, so what is left of the wait is measured after it.
        if (waits)
            waits(due - Clock::Seconds());
        else
            Clock::SleepUntil(std::min(due, now + kSlice));
    }
    return due;
}

}  // namespace

Event<>& FrameLoop::On(Phase phase) {
    static Immortal<std::array<Event<>, static_cast<int>(Phase::Shutdown) + 1>> events;
    return (*events)[static_cast<int>(phase)];
}

Delegate<bool()>& FrameLoop::WakesEarly() {
    static Immortal<Delegate<bool()>> wakes;
    return *wakes;
}

Delegate<void(double)>& FrameLoop::WaitsForWake() {
    static Immortal<Delegate<void(double)>> waits;
    return *waits;
}

void FrameLoop::RunFrame() {
    // The end of an inner frame would free objects whose callbacks are still running.
    static bool inFrame = false;
    if (std::exchange(inFrame, true)) throw InvalidOperationException("A frame cannot run inside a frame");
    const ScopeExit leave([] { inFrame = false; });

    World& world = World::Get();
    Time::BeginFrame();
    Raise(Phase::Window);
    MainThread::RunPosted();
    Raise(Phase::Completions);
    Raise(Phase::Input);
    world.RunStarts();
    while (Time::TakeFixedStep()) {
        world.RunFixedUpdates();
        RoutineRunner::ResumeForFixedStep();
    }
    world.RunUpdates();
    RoutineRunner::ResumeForFrame();
    Raise(Phase::Animation);
    world.RunStarts();
    world.RunLateUpdates();
    Raise(Phase::Layout);
    Raise(Phase::Draw);
    RoutineRunner::ResumeForEndOfFrame();
    world.EndFrame();
    Preferences::SaveWhenDue();
}

int FrameLoop::Run() {
    const Application& application = Application::Get();
    double due = Clock::Seconds();
    while (!application.IsQuitRequested()) {
        // A frame started early moves the deadline with it: else a run of early frames, as while the window is
        // dragged to a new size, would push the next deadline seconds ahead and freeze the picture.
        due = WaitUntil(due);
        RunFrame();
        // Measured from the last deadline, so that the rate is exact, but a late frame is not made up for.
        const int rate = application.targetFrameRate;
        due = std::max(due + (rate > 0 ? 1.0 / rate : 0), Clock::Seconds());
    }
    Shutdown();
    if (application.IsRelaunchRequested()) Application::ExecuteAgain();
    return application.ExitCode();
}

void FrameLoop::Shutdown() {
    GameObject::NotifyAll(std::mem_fn(&Component::OnApplicationQuit));
    RaiseGuarded(std::exchange(Application::Get().quitting, {}));
    // Ordinary scenes go first: their objects may still use the services that outlive scene loads.
    for (const Ref<Scene>& scene : Scene::All()) DestroyImmediate(scene);
    World& world = World::Get();
    for (const Ref<GameObject>& root : Scene::Persistent()->Roots()) DestroyImmediate(root);
    while (!world.objects.empty()) DestroyImmediate(world.objects.front()->GetTransform()->Root()->GetGameObject());
    world.EndFrame();
    RaiseGuarded(std::exchange(On(Phase::Shutdown), {}));
    Preferences::Save();
}

}  // namespace qz::engine
