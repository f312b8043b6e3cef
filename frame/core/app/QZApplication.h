#pragma once

#include <atomic>

#include "frame/core/app/SystemManager.h"

namespace qz {

/// The first framework code that runs, on the root object of the first scene. It fixes the time base and the main
/// thread; a subclass then calls CreateSystemManager.
class QZApplication : public QZBehaviour {
    QZ_TYPE(QZApplication, QZBehaviour, "QZFrame.QZApplication")

public:
    static void Describe(TypeBuilder<QZApplication>& type);

    /// The system's id of the thread that created the application object; 0 before that.
    static inline std::atomic<int> ID_MainThread = 0;
    /// When the engine started, in milliseconds of UTC since 0001-01-01; 0 before the application object exists.
    static inline std::atomic<std::int64_t> StartupTime = 0;
    /// Run first by Quit.
    static Action OnApplicationExitCB;
    /// When set, Quit calls it with the code instead of ending the process.
    static Delegate<void(int)> QuitHandle;

    /// Both for any thread.
    static float realtimeSinceStartup();
    static bool IsMainThread();
    /// Only QuitHandle gets the code: the process itself ends with 0.
    static void Quit(int code = 0);

    /// The system manager of that class on this object, added when there is none.
    virtual Ref<SystemManager> CreateSystemManager(const Type& type);
    template <std::derived_from<SystemManager> T>
    Ref<T> CreateSystemManager() {
        return Cast<T>(CreateSystemManager(TypeOf<T>()));
    }
    const Ref<SystemManager>& getSystemManager() const { return gameSystem; }

    /// Handed to the system manager when it is a GameObjectPoolManager.
    Ref<engine::Component> poolManager;

protected:
    void Awake() override;
    void OnDestroy() override;

    Ref<SystemManager> gameSystem;
};

}  // namespace qz
