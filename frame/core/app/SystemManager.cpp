/*
 * Brings the framework up and drives it from frame to frame. Awake publishes the instance, and
 * Start launches a routine that adds the services in order and finally sets `initialized`, for
 * which EnterFirstStage waits. Update and LateUpdate run the task queues, through which other code
 * gets its work onto the main thread. The rest are requests that pass through the started
 * services, and longer work such as unloading or changing the resolution runs as routines over
 * several frames.
 */
#include "frame/core/app/SystemManager.h"

#include <malloc.h>

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "frame/action/node/CCNode.h"
#include "frame/action/request/QZLVScheduler.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/assets/resource/AssetsReferenceService.h"
#include "frame/assets/service/AssetService.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/camera/QZCameraManager.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/event/EventManager.h"
#include "frame/core/routine/VesselCoroutine.h"
#include "frame/core/service/ShaderManager.h"
#include "frame/net/image/DownloadService.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/stage/BaseStage.h"
#include "frame/ui/stage/SceneLoader.h"
#include "frame/ui/stage/StageRunner.h"
#include "runtime/Immortal.h"

namespace qz {

using engine::Application;
using engine::Screen;

namespace {

/// A resolution is lowered only when that saves more than this many pixels of width.
constexpr int kMinWidthReduction = 100;

// Built at first use, so code that runs during static initialisation can call this function in any
// order.
MainThreadTask& TheMainThreadTask() {
    static Immortal<MainThreadTask> queue;
    return *queue;
}

double UtcSeconds() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
}

// The action is taken by value because the routine outlives the call that started it.
Routine RunDelayed(int delayFrame, float delayTime, Action action) {
    co_yield Coroutine::WaitForNumberOfFrames(std::max(delayFrame, 0));
    co_yield VesselCoroutine::DelayTimeTaskImp(action, delayTime);
}

}  // namespace

Ref<SystemManager> SystemManager::Instance_;
const DateTime SystemManager::dateTime1970 = DateTime::UnixEpoch();
MainThreadTask& SystemManager::MainThreadTask = TheMainThreadTask();

void SystemManager::Awake() {
    QZBehaviour::Awake();
    Instance_ = this;
    PopManager = New<qz::PopManager>();
    // OnDestroy removes the same pair of object and method; the two must stay alike, or the event
    // would keep calling a destroyed manager.
    Application::Get().lowMemory += {this, &SystemManager::OnLowMemory};
    engine::KeepAcrossScenes(GetGameObject());
}

void SystemManager::Start() {
    QZBehaviour::Start();
    initialized = false;
    // Returns before the services exist. Code that needs them has to wait for `initialized`.
    VesselCoroutine::StartCoroutine(this, InitSystem());
}

void SystemManager::Update() {
    UpdateTask.run();
    KeyEventTask.run();
    AutoFrameTask.run();
    MainThreadTask.run();
}

void SystemManager::LateUpdate() {
    LateUpdateTask.run();
    DynamicTask.run();
}

void SystemManager::OnDestroy() {
    Application::Get().lowMemory -= {this, &SystemManager::OnLowMemory};
    Instance_ = nullptr;
    QZBehaviour::OnDestroy();
}

Routine SystemManager::InitSystem() {
    co_yield NextFrame();
    // Nested routine: the lines below run when the services have been started.
    co_yield Initialize();
    while (!Application::Get().bundleCacheReady) co_yield NextFrame();
    initialized = true;
}

// The order matters to a subclass that adds steps: a service can count on those started above it,
// not on those below.
Routine SystemManager::Initialize() {
    GetGameObject()->AddComponent<QZLVScheduler>();
    GetGameObject()->AddComponent<QZActionBehaviour>();
    co_yield StartService(GetAssetServiceType());
    co_yield StartService(TypeOf<SceneLoader>());
    co_yield StartService(TypeOf<EventManager>());
    if (EnableShaderManager()) co_yield StartService(TypeOf<ShaderManager>());
    co_yield StartService(TypeOf<QZCameraManager>());
    // Recorded before the stage runner starts, so a stage that lowers the resolution cannot pass
    // its own size off as the full one.
    InitRawResolution();
    co_yield StartService(TypeOf<StageRunner>());
    co_yield initDownloadService();
    Services::AddService<AssetsReferenceService>(New<AssetsReferenceService>());
}

Routine SystemManager::initDownloadService() {
    return StartService(TypeOf<DownloadService>());
}

const Type& SystemManager::GetAssetServiceType() {
    return TypeOf<AssetService>();
}

Routine SystemManager::StartService(const Type& type) {
    // Adds the component and returns its start-up routine, which the caller must yield for the
    // service to be waited for. The type has to be a ServiceBehaviour.
    return Cast<ServiceBehaviour>(GetGameObject()->AddComponent(type))->Initialize();
}

void SystemManager::showStage(const Type* stageType, std::string sceneName, bool needLoadScene,
                              StageCallback loadStageCallBack) {
    Services::GetService<IStageRunner>()->ShowStage(stageType, std::move(sceneName), needLoadScene,
                                                    std::move(loadStageCallBack));
    // Follows the request directly and does not wait for loadStageCallBack. The type is
    // dereferenced, so it must not be null.
    if (Instance_) Instance_->StageShownNotify(*stageType);
}

Ref<IStage> SystemManager::GetStage() {
    const Ref<IStageRunner> runner = Services::GetService<IStageRunner>();
    return runner ? runner->CurrentStage() : nullptr;
}

std::optional<std::string> SystemManager::GetStageName() {
    // A stage that is not a BaseStage has no name to give, and the result is then empty as well.
    const Ref<BaseStage> stage = Cast<BaseStage>(GetStage());
    return stage ? std::optional(stage->stageName) : std::nullopt;
}

std::shared_ptr<PopLayout> SystemManager::ShowDialog(const Type& panelType, bool mode) {
    const auto pop = New<PopLayout>(mode);
    // The content is set before the pop-up is shown, and both steps use the layer made in Awake.
    pop->setContent(panelType, std::nullopt, PopManager);
    pop->show(PopManager);
    return pop;
}

void SystemManager::EnterGame() {
    StartCoroutine(EnterFirstStage());
}

Routine SystemManager::EnterFirstStage() {
    while (!initialized) co_yield NextFrame();
}

void SystemManager::CloseSystem() {
    // Observers go first, so they are not notified of what the later steps do. A service that was
    // never started is skipped.
    EventCenter::instance().ClearAllObserver();
    if (const auto downloads = Services::GetService<DownloadService>()) downloads->Destory();
    if (const auto assets = Services::GetAssetService()) assets->UnloadUnusedAssetOrBundle();
}

void SystemManager::AddDynamicTask(Ref<engine::EngineObject> lifecircleObj, std::string taskName, Action taskAction,
                                   int priority) {
    if (!QZApplication::IsMainThread()) throw Exception("PostExpensiveTask只能由主线程调用");
    DynamicTask.AddTask(std::move(lifecircleObj), std::move(taskName), std::move(taskAction), priority);
}

void SystemManager::StartDelayAction(int delayFrame, float delayTime, Action action) {
    // An empty action starts nothing.
    if (action) StartCoroutine(RunDelayed(delayFrame, delayTime, std::move(action)));
}

void SystemManager::onCCNodeClear(const Value& ccNode) {
    if (ccNode.Is<CCNode>()) ccNode.As<CCNode*>()->Cleanup();
}

void SystemManager::OnLowMemory() {
    // Nothing is posted when there is no handler. It is tested again inside the task, since it may
    // have been cleared before the queue runs.
    if (!OnLowMemoryAction) return;
    MainThreadTask.AddTaskInMainThread({this, [this] {
                                            if (OnLowMemoryAction) OnLowMemoryAction();
                                        }});
}

void SystemManager::NotifyGC() {
    malloc_trim(0);
}

Routine SystemManager::UnloadUnusedAsset(bool ccache) {
    // Not tested for null, so the asset service must have been started.
    const Ref<IAssetService> assets = Services::GetAssetService();
    // Handles are released before the engine's collection is requested, since an asset that is
    // still held would not count as unused. The frames between spread the work, and the routine
    // ends when the service reports that unloading is over.
    assets->UnloadUnusedLoadedAsset();
    if (ccache) assets->ClearCacheAssets();
    co_yield NextFrame();
    NotifyGC();
    co_yield NextFrame();
    assets->RequestUnloadVesselUnusedAsset();
    while (assets->AssetUnloading()) co_yield NextFrame();
}

Routine SystemManager::reload(bool cache, int delayFrame) {
    // A negative count is taken as no delay.
    co_yield Coroutine::WaitForNumberOfFrames(std::max(delayFrame, 0));
    co_yield UnloadUnusedAsset(cache);
}

void SystemManager::SyncServerTime(double serverSeconds) {
    syncServerSeconds = serverSeconds;
    // Taken together with the server's time, so the difference between the two clocks is fixed at
    // this moment.
    syncClientSeconds = UtcSeconds();
}

double SystemManager::GetCurrentServerTime() const {
    // If the server said 1000 when the local clock read 400, then at 460 the result is 1060. A
    // negative stored value means that no time has been received.
    return syncServerSeconds < 0 ? 0 : syncServerSeconds + (UtcSeconds() - syncClientSeconds);
}

void SystemManager::InitRawResolution() {
    // Later calls change nothing, so a size that was lowered since is never mistaken for the full
    // one.
    if (_raw_width != 0) return;
    _raw_width = Screen::Get().Width();
    _raw_height = Screen::Get().Height();
}

void SystemManager::SetResolution(int width) {
    if (width != Screen::Get().Width()) StartCoroutine(DoSetResolution(width));
}

void SystemManager::SetRawResolution() {
    InitRawResolution();
    SetResolution(_raw_width);
}

// On a 2000 by 1000 screen, a width of 1000 is below 1900 and gives 1000 by 500. A width of 1950
// is not, and gives the full 2000 by 1000.
Routine SystemManager::DoSetResolution(int width) {
    if (Application::Get().isEditor) co_return;
    InitRawResolution();
    // Without a known size the division below would have no meaning.
    if (_raw_width * _raw_height == 0) co_return;
    int height = _raw_height;
    if (width < _raw_width - kMinWidthReduction) {
        height = Truncate(static_cast<float>(_raw_height) / static_cast<float>(_raw_width) * static_cast<float>(width));
    } else {
        width = _raw_width;
    }
    co_yield WaitForEndOfFrame();
    // First, so that a size which is refused leaves the cameras on.
    Screen::Get().SetResolution(width, height);
    // The list is kept so that exactly these cameras are switched on again after the next end of
    // frame.
    const std::vector<Ref<engine::Camera>> cameras = engine::Camera::All();
    for (const auto& camera : cameras) camera->SetEnabled(false);
    co_yield WaitForEndOfFrame();
    for (const auto& camera : cameras) {
        // A camera may have been destroyed during the wait.
        if (camera) camera->SetEnabled(true);
    }
}

void SystemManager::EnableProfiler(bool enabl) {
    // Does nothing when the object has no such child.
    if (const auto canvas = GetTransform()->Find("DebugCanvas")) canvas->GetGameObject()->SetActive(enabl);
}

}  // namespace qz
