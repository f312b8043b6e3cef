#include "client/app/ClientApplication.h"

#include "client/app/ClientGameSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Console.h"

namespace qz {

using engine::Console;
using engine::LogType;
using engine::StackTraceLogType;

void ClientApplication::Awake() {
    QZApplication::Awake();
    // Outside an editor a trace on every plain message and warning costs more than it tells; errors always get one.
    const StackTraceLogType chatter =
        engine::Application::Get().isEditor ? StackTraceLogType::ScriptOnly : StackTraceLogType::None;
    Console::SetStackTraceLogType(LogType::Log, chatter);
    Console::SetStackTraceLogType(LogType::Warning, chatter);
    Console::SetStackTraceLogType(LogType::Error, StackTraceLogType::ScriptOnly);
    CreateSystemManager<ClientGameSystem>();
}

}  // namespace qz
