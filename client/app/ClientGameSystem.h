#pragma once

#include "engine/platform/Console.h"
#include "frame/core/app/SystemManager.h"

namespace qz {

class GameContext;

/// The client's system manager: to the framework's start-up it adds the console hook, the game context, the stage
/// transition, the scheduler's exception hook and the version files.
class ClientGameSystem : public SystemManager {
    QZ_TYPE(ClientGameSystem, SystemManager, "QZClient.ClientGameSystem")

public:
    using LogCallback = Delegate<void(const std::string&, const std::string&)>;

    /// None before the system manager exists; throws InvalidCastException when it is of another class.
    static Ref<ClientGameSystem> Instance();

    /// From any thread: asks the player to restart, and quits with 10001 when it is confirmed.
    static void Restart();

    /// Gets (condition, stack trace) of exceptions and (text, "LogTypeError" and so on) of other messages.
    void SetExceptionCallbackLog(LogCallback callback) { funcExceptionCallbackLog = std::move(callback); }
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void HandleSchedulerException(const std::exception& exception);

    const Ref<qz::GameContext>& gameContext() const { return gameContext_; }
    void SetGameContext(Ref<qz::GameContext> context) { gameContext_ = std::move(context); }

    Delegate<void(bool)> ApplicationFocusCallback;
    Delegate<void(bool)> ApplicationPauseCallback;

protected:
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    Routine Initialize() override;
    bool EnableShaderManager() override { return false; }
    /// Gives the overlay its top canvas and the system pop-up layer its root. Waits at most a frame for each tip
    /// template, and not until they have loaded.
    Routine initGameContext();

private:
    LogCallback funcExceptionCallbackLog;
    Ref<qz::GameContext> gameContext_;
};

}  // namespace qz
