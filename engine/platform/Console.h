#pragma once

#include <string>

#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

namespace qz::engine {

enum class LogType { Error, Assert, Warning, Log, Exception };
QZ_ENUM(LogType, "Engine.LogType", Error, Assert, Warning, Log, Exception)

/// What a message is given as its trace when it is logged without one.
enum class StackTraceLogType { None, ScriptOnly };
QZ_ENUM(StackTraceLogType, "Engine.StackTraceLogType", None, ScriptOnly)

/// The platform's log: standard error, one whole message at a time, from any thread.
class Console {
public:
    static void Log(std::string_view text) { Write(LogType::Log, text); }
    static void Warning(std::string_view text) { Write(LogType::Warning, text); }
    static void Error(std::string_view text) { Write(LogType::Error, text); }
    static void Write(LogType type, std::string_view text, std::string trace = {});
    /// Logs the exception that the calling catch block is handling.
    static void CurrentException();

    /// Raised on the main thread with text, trace and type: inside the call when logged there, else at the start
    /// of the next frame. What a listener logs is written but not raised again.
    static Event<const std::string&, const std::string&, LogType>& Logged();
    /// Whether messages reach standard error. On at first.
    static void SetEcho(bool on);
    /// Whether a message of the type that comes without a trace gets that of its caller. None for every type at
    /// first. An exception's is always that recorded where it was thrown.
    static void SetStackTraceLogType(LogType type, StackTraceLogType trace);
    static StackTraceLogType GetStackTraceLogType(LogType type);
};

/// Runs a callback and logs what leaves it. False when something did.
bool Guarded(auto&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        Console::CurrentException();
        return false;
    }
}

/// Raises an event so that one listener's failure is logged and does not keep the others from running.
template <class... Args>
void RaiseGuarded(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    event.ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
}

}  // namespace qz::engine
