/*
 * Builds the client's part of the start-up on the framework's and connects log messages, scheduler
 * exceptions and application events to their handlers. Initialize is a coroutine whose steps wait
 * for one another: framework, console hook, game context, stage transition, scheduler hook,
 * version files. Console messages then run through HandleLog to the one callback that can be set,
 * while focus and pause changes go to callbacks of their own. OnDestroy takes the two hooks back
 * before the framework is torn down.
 */
#include "client/app/ClientGameSystem.h"

#include "client/config/ConfigModel.h"
#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "frame/action/scheduler/CCScheduler.h"
#include "frame/action/scheduler/QZActionBehaviour.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/service/Services.h"
#include "frame/net/game/NetworkController.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/stage/IStageRunner.h"
#include "frame/ui/stage/Transition.h"
#include "widgets/misc/GameContext.h"

namespace qz {

using engine::LogType;

namespace {

constexpr int kRestartQuitCode = 10001;

}  // namespace

Ref<ClientGameSystem> ClientGameSystem::Instance() {
    const Ref<SystemManager>& system = getInstance();
    if (!system) return nullptr;
    const Ref<ClientGameSystem> client = Cast<ClientGameSystem>(system);
    // Keeps the two cases apart: an empty result means that there is no system manager yet, while
    // one of another class is a set-up mistake and throws.
    if (!client) throw InvalidCastException(system->GetType().FullName() + " is not a ClientGameSystem");
    return client;
}

void ClientGameSystem::Restart() {
    // The task captures nothing, so nothing of the caller's has to live until the main thread runs
    // it.
    MainThreadTask.AddTaskInMainThread([] {
        DialogUtils::ShowConfirmDialog(
            "Please restart the game", true, [] { QZApplication::Quit(kRestartQuitCode); }, true, false);
    });
}

void ClientGameSystem::HandleLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    // Exceptions are dealt with before the callback is tested, so they are logged even when none
    // is set. Other messages are dropped without a callback, and the second argument then carries
    // the kind instead of a trace: a warning "x" arrives as ("x", "LogTypeWarning").
    if (type == LogType::Exception) {
        Log::Error("Vessel Exception condition={0} \n stackTrace={1}", condition, stackTrace);
        if (funcExceptionCallbackLog) funcExceptionCallbackLog(condition, stackTrace);
        return;
    }
    if (!funcExceptionCallbackLog) return;
    switch (type) {
        case LogType::Error: return funcExceptionCallbackLog(condition, "LogTypeError");
        case LogType::Warning: return funcExceptionCallbackLog(condition, "LogTypeWarning");
        case LogType::Log: return funcExceptionCallbackLog(condition, "LogTypeLog");
        default: return;
    }
}

// Only writes to the log; unlike HandleLog it does not call the exception callback itself.
void ClientGameSystem::HandleSchedulerException(const std::exception& exception) {
    Log::Error("Scheduler Exception condition={0} \n stackTrace={1}", ExceptionText(exception),
               ExceptionTrace(exception));
}

Routine ClientGameSystem::Initialize() {
    co_yield SystemManager::Initialize();
    // Hooked once the framework's start-up is through, so what that logs does not pass through
    // HandleLog.
    engine::Console::Logged() += {this, &ClientGameSystem::HandleLog};
    engine::Input::multiTouchEnabled = false;
    co_yield initGameContext();
    Services::GetService<IStageRunner>()->Transition = New<qz::Transition>();
    QZActionBehaviour::GetSchedulerInstance()->OnUnhandledException +=
        {this, &ClientGameSystem::HandleSchedulerException};
    // Comes last, so the console and scheduler hooks are already in place while the version files
    // are read.
    co_yield InstanceManager::GetModel<ConfigModel>()->InitVersionConfig();
}

Routine ClientGameSystem::initGameContext() {
    gameContext_ = GetComponent<qz::GameContext>();
    if (!gameContext_) {
        Log::Error("[ClientGameSystem] The system manager's object has no GameContext");
        // Ends this routine only: Initialize goes on, but the overlay has no top canvas and the
        // pop-up layer no root from here.
        co_return;
    }
    UIOverlay& overlay = UIOverlay::Instance();
    overlay.SetTopCanvas(gameContext_->UIList->GetComponent<engine::Canvas>());
    PopManager->Initialize(gameContext_->PopList);
    // Each test is made once, not in a loop, so with both templates absent the start-up is held
    // for two frames at most.
    if (!overlay.Tips()) co_yield NextFrame();
    if (!overlay.SimpleTips()) co_yield NextFrame();
}

void ClientGameSystem::OnApplicationFocus(bool focused) {
    if (ApplicationFocusCallback) ApplicationFocusCallback(focused);
}

void ClientGameSystem::OnApplicationPause(bool paused) {
    if (ApplicationPauseCallback) ApplicationPauseCallback(paused);
}

void ClientGameSystem::OnDestroy() {
    // Every hook that Initialize adds with this object needs its counterpart here. The base class
    // comes last, so the lookups below are done before its own teardown.
    engine::Console::Logged() -= {this, &ClientGameSystem::HandleLog};
    QZActionBehaviour::GetSchedulerInstance()->OnUnhandledException -=
        {this, &ClientGameSystem::HandleSchedulerException};
    InstanceManager::GetController<NetworkController>()->Dispose();
    SystemManager::OnDestroy();
}

}  // namespace qz
