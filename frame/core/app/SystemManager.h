#pragma once

#include "frame/core/app/SystemTasks.h"
#include "frame/core/component/QZBehaviour.h"
#include "runtime/text/DateTime.h"

namespace qz {

class GameObjectPoolManager;
class IStage;
class PopLayout;
class PopManager;

/// The root of the framework, one per process: it starts the services, runs the task queues and keeps the server's
/// time. The client's subclass adds its own start-up steps and its first stage.
class SystemManager : public QZBehaviour {
    QZ_TYPE(SystemManager, QZBehaviour, "QZFrame.SystemManager")

public:
    /// None before its creation and after its destruction. Main thread only.
    static const Ref<SystemManager>& getInstance() { return Instance_; }

    /// Run in every frame, and after every frame.
    ActionTask UpdateTask;
    ActionTask LateUpdateTask;
    qz::KeyEventTask KeyEventTask;
    qz::AutoFrameTask AutoFrameTask;
    qz::DynamicTask DynamicTask;
    /// Static and never destroyed, so that a worker can post to it at any time without touching the manager.
    static qz::MainThreadTask& MainThreadTask;

    /// The system pop-up layer. The client gives it its root.
    std::shared_ptr<qz::PopManager> PopManager;
    /// The one set on the application object, if any.
    Ref<qz::GameObjectPoolManager> GameObjectPoolManager;

    /// Set when start-up has finished.
    bool initialized = false;
    /// Run on the main thread after the platform has warned of low memory.
    Action OnLowMemoryAction;

    /// Asks the stage runner, which exists from the end of start-up on, for a switch; see IStageRunner::ShowStage.
    static void showStage(const Type* stageType, std::string sceneName, bool needLoadScene = true,
                          Delegate<void(const Ref<IStage>&)> loadStageCallBack = nullptr);
    template <class T>
    static void showStage(std::string sceneName, bool needLoadScene = true,
                          Delegate<void(const Ref<IStage>&)> loadStageCallBack = nullptr) {
        showStage(&TypeOf<T>(), std::move(sceneName), needLoadScene, std::move(loadStageCallBack));
    }
    /// Under the class's short name, and without a scene.
    template <class T>
    static void ShowStage() {
        showStage<T>(TypeOf<T>().Name(), false);
    }
    /// Both give none while there is no current stage.
    static Ref<IStage> GetStage();
    static std::optional<std::string> GetStageName();

    /// Shows a pop-up with a panel of class T, which decides what to load, in the system layer.
    template <class T>
    std::shared_ptr<PopLayout> ShowDialog(bool mode = true) {
        return ShowDialog(TypeOf<T>(), mode);
    }

    /// Starts EnterFirstStage, which may be before start-up has finished.
    virtual void EnterGame();
    virtual void StageShownNotify(const Type& /*stageType*/) {}
    virtual void CloseSystem();

    /// Throws when called from another thread.
    void AddDynamicTask(Ref<engine::EngineObject> lifecircleObj, std::string taskName, Action taskAction,
                        int priority = qz::DynamicTask::PRIORITY_NORMAL);
    /// Waits the frames and then the scaled seconds.
    virtual void StartDelayAction(int delayFrame, float delayTime, Action action);
    /// Ends the timers and actions of a CCNode, and ignores anything else.
    void onCCNodeClear(const Value& ccNode);

    virtual void OnLowMemory();
    /// Gives freed memory back to the system.
    virtual void NotifyGC();
    /// Disposes the unused asset handles, with `ccache` the cached ones too, and then asks for the engine's collection.
    virtual Routine UnloadUnusedAsset(bool ccache);
    /// The same after some frames: as a routine, and started on this component.
    virtual Routine reload(bool cache, int delayFrame);
    void RequestUnloadUnusedAsset(bool cache, int delayFrame = 4) { StartCoroutine(reload(cache, delayFrame)); }

    void SyncServerTime(double serverSeconds);
    /// -1 before the first synchronisation.
    double getLastSyncServerTime() const { return syncServerSeconds; }
    /// 0 before the first synchronisation.
    double GetCurrentServerTime() const;
    /// From 1970-01-01 to the local date and time. The zone's offset is included, so this is not Unix time.
    double GetCurrentClientTime() const { return (DateTime::Now() - dateTime1970).TotalSeconds(); }
    double CurrentTimeMillis() const { return (DateTime::Now() - dateTime1970).TotalMilliseconds(); }

    /// Records the screen's size, once.
    void InitRawResolution();
    /// Renders at this width in the screen's proportions; within 100 pixels of the full width, at full size.
    void SetResolution(int width);
    void SetRawResolution();
    Routine DoSetResolution(int width);
    /// Shows or hides the child "DebugCanvas".
    void EnableProfiler(bool enabl);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    virtual Routine InitSystem();
    /// Adds the services one after another and waits for each.
    virtual Routine Initialize();
    Routine initDownloadService();
    virtual const Type& GetAssetServiceType();
    virtual bool EnableShaderManager() { return true; }
    /// Waits for start-up. A subclass runs this first and then shows its first stage.
    virtual Routine EnterFirstStage();

private:
    Routine StartService(const Type& type);
    std::shared_ptr<PopLayout> ShowDialog(const Type& panelType, bool mode);

    static Ref<SystemManager> Instance_;
    static const DateTime dateTime1970;

    double syncServerSeconds = -1;
    /// On the UTC clock, which a change of zone or of summer time does not move.
    double syncClientSeconds = 0;
    int _raw_width = 0;
    int _raw_height = 0;
};

}  // namespace qz
