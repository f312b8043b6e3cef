#pragma once

#include <mutex>

#include "sdk/IQZProxy.h"
#include "sdk/QZSDKAppSettings.h"
#include "sdk/QZSDKEvents.h"
#include "sdk/QZSDKManagerBase.h"

namespace qz {

/// The entry to the outside services: starts their proxies, and carries what they deliver onto the main thread.
/// Main thread only, except where it says otherwise.
class QZSDKManager : public QZSDKManagerBase<QZSDKManager> {
    QZ_TYPE(QZSDKManager, Object, "QZSDK.QZSDKManager")

public:
    QZSDKManager();

    /// Loads the settings and starts Adjust, Firebase, AIHelp and AppsFlyer. `callback` may be none; it is answered
    /// once all four have answered. Only the first call counts, even when it fails.
    void Init(QZProxyCallback callback);
    /// Runs the tasks posted since the last call. One that fails is logged, and the rest still run.
    void Update();
    void Dispose();

    /// None until Init has found them.
    const std::shared_ptr<QZSDKAppSettings>& AppSettings() const { return _appSettings; }
    /// The same, throwing InvalidOperationException in place of none.
    const std::shared_ptr<QZSDKAppSettings>& RequireAppSettings() const;

    /// Replaces the one handler. Starting the Adjust proxy replaces it too.
    void RegisterGlobalEvent(QZGlobalEvent handler) { _globalEvent = std::move(handler); }
    /// From any thread: the handler that is registered at the next Update receives the event.
    void RaiseGlobalEvent(std::shared_ptr<IQZSDKEvent> evt);
    /// From any thread.
    void AddTaskInMainThread(Action task);
    /// From any thread: takes back the last equal task that no Update has taken yet.
    void RemoveTaskInMainThread(const Action& task);

private:
    void _Init(std::shared_ptr<QZSDKAppSettings> settings, QZProxyCallback callback);

    std::mutex mutex_;
    Event<> tasks_;
    QZGlobalEvent _globalEvent;
    std::shared_ptr<QZSDKAppSettings> _appSettings;
    bool _inited = false;
    const std::vector<std::shared_ptr<IQZProxy>> _list;
};

/// A callback to hand to a service: on whichever thread it is called, `callback` runs with copies of its arguments in
/// the manager's next Update. An empty delegate is skipped.
template <class F>
auto ViaMainThread(F callback) {
    return [callback](auto... args) -> void {
        if constexpr (std::is_base_of_v<DelegateBase, F>) {
            if (!callback) return;
        }
        QZSDKManager::Instance()->AddTaskInMainThread([callback, args...] { callback(args...); });
    };
}

}  // namespace qz
