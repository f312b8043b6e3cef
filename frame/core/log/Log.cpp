/*
 * Carries log lines to the platform console and, on request, to the log file. Record adds the
 * prefix and writes the file before the console gets the line, and colour or size markup is
 * applied only afterwards, so the file holds plain text. Failed assertions go past Record and
 * reach the console alone.
 */
#include "frame/core/log/Log.h"

#include <csignal>

#include "engine/platform/Console.h"
#include "frame/core/log/LogStorage.h"

namespace qz {
namespace {

using engine::Console;

/// The prefixed line, which has gone to the file when that was asked for.
std::string Record(std::string_view message, bool writeLog) {
    std::string line = LogFormat::AppendThreadInfo(message);
    if (writeLog) LogStorage::WriteLog(line);
    return line;
}

/// A debugger sees even an ignored signal; without one nothing happens.
void BreakIntoDebugger() {
    // Signal handling belongs to the whole process. Without the lock, a second thread could save
    // the temporary SIG_IGN as the previous action and later restore that.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    struct sigaction ignore{};
    struct sigaction previous{};
    ignore.sa_handler = SIG_IGN;
    // The default action of SIGTRAP ends the process, so it is ignored while the signal is raised.
    sigaction(SIGTRAP, &ignore, &previous);
    std::raise(SIGTRAP);
    sigaction(SIGTRAP, &previous, nullptr);
}

}  // namespace

void Log::ColorInfo(std::string_view message, LogColor logColor, bool writeLog) {
    // Returns before Record, so the log file gets nothing either.
    if (logColor == LogColor::None) return;
    Console::Log(LogFormat::FormatColorLog(Record(message, writeLog), logColor));
}

void Log::ColorSizeInfo(std::string_view message, LogColor logColor, int size, bool writeLog) {
    const std::string line = Record(message, writeLog);
    // LogColor::None has no colour template, so it needs the size-only one.
    Console::Log(logColor == LogColor::None ? LogFormat::FormatSizeLog(line, size)
                                            : LogFormat::FormatColorSizeLog(line, logColor, size));
}

void Log::Error(const std::exception& error) {
    const std::string_view message = error.what();
    // A message is logged alone; type and trace stand in only for an empty one.
    if (!message.empty()) return WriteError(message);
    const std::string trace = ExceptionTrace(error);
    WriteError(ExceptionText(error) + (trace.empty() ? "" : "\n" + trace));
}

void Log::WriteInfo(std::string_view message, bool writeLog) {
    Console::Log(Record(message, writeLog));
}

void Log::WriteWarning(std::string_view message) {
    Console::Warning(Record(message, true));
}

void Log::WriteError(std::string_view message) {
    Console::Error(Record(message, true));
}

void Log::FailAssertion(std::string_view text, bool pause) {
    Console::Error(text);
    if (pause) BreakIntoDebugger();
}

}  // namespace qz
