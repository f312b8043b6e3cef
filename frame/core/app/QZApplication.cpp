/*
 * Sets up what the rest of the framework relies on and answers for process-wide time, thread and
 * exit. Awake records the start time and the main thread's id, which the static functions then
 * read from any thread. CreateSystemManager puts the manager on the same object, and OnDestroy
 * shuts down the log storage.
 */
#include "frame/core/app/QZApplication.h"

#include <unistd.h>

#include "engine/net/Network.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "frame/assets/pools/GameObjectPoolManager.h"
#include "frame/core/log/LogStorage.h"
#include "frame/core/scene/GameObjectExtension.h"

namespace qz {
namespace {

constexpr int kInitialFrameRate = 30;
constexpr int kMaxHostConnections = 128;

std::int64_t UtcMilliseconds() {
    return DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerMillisecond;
}

}  // namespace

Action QZApplication::OnApplicationExitCB;
Delegate<void(int)> QZApplication::QuitHandle;

void QZApplication::Describe(TypeBuilder<QZApplication>& type) {
    type.Field("poolManager", &QZApplication::poolManager);
}

// With a StartupTime of 7500, a clock at 12000 gives 4.5 seconds.
float QZApplication::realtimeSinceStartup() {
    return StartupTime == 0 ? 0 : static_cast<float>(UtcMilliseconds() - StartupTime) / 1000;
}

bool QZApplication::IsMainThread() {
    // Asked once per thread and then kept, so that later checks cost no system call.
    thread_local const int threadId = gettid();
    return threadId == ID_MainThread;
}

void QZApplication::Quit(int code) {
    if (OnApplicationExitCB) OnApplicationExitCB();
    if (QuitHandle) return QuitHandle(code);
    engine::Application::Get().Quit();
}

Ref<SystemManager> QZApplication::CreateSystemManager(const Type& type) {
    // Tested before anything is added, so a wrong type leaves the object unchanged.
    if (!type.IsA(TypeOf<SystemManager>())) throw ArgumentException(type.FullName() + " is not a system manager");
    gameSystem = Cast<SystemManager>(GameObjectExtensions::GetOrAddComponent(GetGameObject(), type));
    gameSystem->GameObjectPoolManager = Cast<GameObjectPoolManager>(poolManager);
    return gameSystem;
}

void QZApplication::Awake() {
    QZBehaviour::Awake();
    // Dates the start back by the engine's running time: at clock 10000 with 2.5 seconds elapsed
    // it is 7500.
    StartupTime = UtcMilliseconds() - Truncate<std::int64_t>(engine::Time::Real() * 1000);
    ID_MainThread = gettid();
    engine::Application::Get().targetFrameRate = kInitialFrameRate;
    // Server certificates are always checked, and zip entry names are always read and written as UTF-8, so neither
    // needs setting here.
    engine::Network::SetMaxHostConnections(kMaxHostConnections);
    // From here on a failure that is logged tells where it was thrown.
    Exception::CaptureTraces(true);
}

void QZApplication::OnDestroy() {
    LogStorage::Shutdown();
    QZBehaviour::OnDestroy();
}

}  // namespace qz
