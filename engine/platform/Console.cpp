/*
 * Writes messages to standard error and then hands them to the listeners of Logged. Write does
 * both: it fills in a missing trace, echoes on the calling thread, and raises the event directly
 * on the main thread or posts it there from a worker.
 */
#include "engine/platform/Console.h"

#include <atomic>
#include <cstdio>

#include "engine/platform/MainThread.h"
#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

std::atomic<bool> echo = true;

/// By LogType.
std::atomic<StackTraceLogType> traces[5] = {};

std::atomic<StackTraceLogType>& TraceOf(LogType type) {
    return traces[static_cast<std::size_t>(type)];
}

void Raise(const std::string& text, const std::string& trace, LogType type) {
    // A plain bool is enough because Raise runs on the main thread only. RaiseGuarded catches what
    // listeners throw, so the flag is reset afterwards.
    static bool raising = false;
    if (raising) return;
    raising = true;
    RaiseGuarded(Console::Logged(), text, trace, type);
    raising = false;
}

}  // namespace

void Console::Write(LogType type, std::string_view text, std::string trace) {
    // The trace is taken here, before any posting, while the caller is still on the stack.
    if (trace.empty() && type != LogType::Exception && TraceOf(type) != StackTraceLogType::None) trace = CurrentTrace();
    if (echo) {
        const std::string label = type == LogType::Log ? "" : "[" + Value(type).ToString() + "] ";
        const std::string message = label + std::string(text) + "\n" + trace;
        // One call for the whole message keeps the output of several threads from mixing within
        // it.
        std::fwrite(message.data(), 1, message.size(), stderr);
    }
    if (MainThread::IsCurrent()) return Raise(std::string(text), trace, type);
    MainThread::Post([text = std::string(text), trace, type] { Raise(text, trace, type); });
}

// Rethrows to find the type, so it must be called while an exception is being handled; otherwise
// the program terminates.
void Console::CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(LogType::Exception, ExceptionText(error), ExceptionTrace(error));
    } catch (...) {
        Write(LogType::Exception, "Exception: something was thrown that is no exception");
    }
}

Event<const std::string&, const std::string&, LogType>& Console::Logged() {
    static Immortal<Event<const std::string&, const std::string&, LogType>> event;
    return *event;
}

void Console::SetEcho(bool on) {
    echo = on;
}

void Console::SetStackTraceLogType(LogType type, StackTraceLogType trace) {
    TraceOf(type) = trace;
}

StackTraceLogType Console::GetStackTraceLogType(LogType type) {
    return TraceOf(type);
}

}  // namespace qz::engine
