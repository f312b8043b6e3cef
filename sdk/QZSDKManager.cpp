/*
 * Starts the proxies in `_list`, folds their answers into one, and runs posted tasks on the thread
 * that calls Update. Init loads the settings and _Init stores them before the first proxy starts,
 * so a proxy can already read them from the manager. Tasks and events from other threads gather in
 * `tasks_` under `mutex_`, and Update takes them out as one batch. Nothing posted runs unless
 * Update is called.
 */
#include "sdk/QZSDKManager.h"

#include <set>

#include "engine/assets/Resources.h"
#include "sdk/appsflyer/QZAppsFlyerProxy.h"
#include "sdk/proxies/QZAIHelpProxy.h"
#include "sdk/proxies/QZAdjustProxy.h"
#include "sdk/proxies/QZFirebaseProxy.h"
#include "sdk/proxies/SignInProxies.h"

namespace qz {

using engine::Console;

namespace {

// Only reports: an empty value does not stop the start. The AIHelp id is checked for the running
// platform alone.
void ReportEmptyValues(const QZSDKAppSettings& settings) {
    const auto check = [](const std::string& value, const char* error) {
        if (value.empty()) Console::Error(error);
    };
    check(settings.AIHelpAppId(), "AIHelpAppId is empty, please check QZSDKAppSettings.asset");
    check(settings.AIHelpAppKey, "AIHelpAppKey is empty, please check QZSDKAppSettings.asset");
    check(settings.AIHelpDomain, "AIHelpDomain is empty, please check QZSDKAppSettings.asset");
    check(settings.AppsFlyerDevKey, "AppsFlyerDevKey is empty, please check QZSDKAppSettings.asset");
    check(settings.AgoraAppID, "AgoraAppID is empty, please check QZSDKAppSettings.asset");
    check(settings.LineChannelID, "LineChannelID is empty, please check QZSDKAppSettings.asset");
}

/// Gathers the proxies' answers into one. Only a proxy's first answer counts.
class Tally {
public:
    Tally(std::size_t total, QZProxyCallback callback) : total_(total), callback_(std::move(callback)) {}

    void Count(const std::string& proxyName, bool success) {
        // A name already in the set ends here, so a proxy that answers and then throws is counted
        // by its answer alone.
        if (!answered_.insert(proxyName).second) return;
        if (success) {
            Console::Log("proxy init success: " + proxyName);
        } else {
            Console::Error("proxy init failed: " + proxyName);
            allSucceeded_ = false;
        }
        // With a total of four, the first three names return here and the fourth sends the joint
        // answer. A proxy that never answers holds it back for good.
        if (answered_.size() < total_ || !callback_) return;
        callback_(allSucceeded_, allSucceeded_ ? "init sdk success" : "init sdk failed");
    }

private:
    std::size_t total_;
    QZProxyCallback callback_;
    std::set<std::string> answered_;
    bool allSucceeded_ = true;
};

}  // namespace

// The order of the list is the order in which the proxies are started and disposed of.
QZSDKManager::QZSDKManager()
    : _list{QZAdjustProxy::Instance(), QZFirebaseProxy::Instance(), QZAIHelpProxy::Instance(),
            QZAppsFlyerProxy::Instance()} {}

void QZSDKManager::Init(QZProxyCallback callback) {
    // The flag is set before anything can fail or call back, so a second call made from within
    // `callback` is refused too.
    if (std::exchange(_inited, true)) return QZProxy::Answer(callback, false, "Init function has been called.");
    auto settings = engine::Resources::Load<QZSDKAppSettings>("QZSDKAppSettings");
    if (!settings) return QZProxy::Answer(callback, false, "Not found QZSDKAppSettings.");
    ReportEmptyValues(*settings);
    _Init(std::move(settings), std::move(callback));
}

void QZSDKManager::_Init(std::shared_ptr<QZSDKAppSettings> settings, QZProxyCallback callback) {
    _appSettings = std::move(settings);
    // Shared by the proxies' callbacks, so it outlives this call for as long as one of them is
    // still held.
    const auto tally = std::make_shared<Tally>(_list.size(), std::move(callback));
    for (const auto& proxy : _list) {
        // The tally tells proxies apart by this name, so the list must not hold two of the same
        // class.
        const std::string name = AsObject(proxy.get())->GetType().FullName();
        const QZProxyCallback count = [tally, name](bool isComplete, const std::string&) {
            tally->Count(name, isComplete);
        };
        // A proxy that throws may never answer, which would hold back the joint answer, so it is
        // counted as failed here.
        if (!engine::Guarded([&] { proxy->Init(count); })) tally->Count(name, false);
    }
}

void QZSDKManager::Update() {
    // This proxy is not in `_list`, but needs its own update.
    QZAppleAuthProxy::Instance()->Update();
    std::unique_lock lock(mutex_);
    // The batch is taken out under the lock and run without it, so a task can post another without
    // blocking on the mutex. That one runs in the next Update.
    const Event<> batch = std::exchange(tasks_, {});
    lock.unlock();
    engine::RaiseGuarded(batch);
}

void QZSDKManager::Dispose() {
    // `_inited` stays set, so Init is refused after this as well.
    for (const auto& proxy : _list) proxy->Dispose();
}

const std::shared_ptr<QZSDKAppSettings>& QZSDKManager::RequireAppSettings() const {
    if (!_appSettings) throw InvalidOperationException("QZSDKManager has not loaded its settings");
    return _appSettings;
}

void QZSDKManager::RaiseGlobalEvent(std::shared_ptr<IQZSDKEvent> evt) {
    AddTaskInMainThread([this, evt] {
        // Without a handler by then, the event is dropped.
        if (_globalEvent) _globalEvent(evt);
    });
}

void QZSDKManager::AddTaskInMainThread(Action task) {
    const std::scoped_lock lock(mutex_);
    tasks_ += std::move(task);
}

void QZSDKManager::RemoveTaskInMainThread(const Action& task) {
    const std::scoped_lock lock(mutex_);
    tasks_ -= task;
}

}  // namespace qz
