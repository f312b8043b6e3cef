#pragma once

#include "frame/core/log/LogFormat.h"
#include "runtime/text/Format.h"

namespace qz {

/// The logging facade, for any thread. Every line gets the prefix of LogFormat and goes to the platform log; warnings,
/// errors and LogFile lines go to the log file first. A text with further arguments is a Format template; a text
/// alone is logged as it stands.
class Log {
public:
    template <class... Args>
    static void Info(std::string_view message, const Args&... paramList) {
        WriteInfo(Compose(message, paramList...), false);
    }
    /// A single bool is not an argument of the template: it asks for the file line.
    static void Info(std::string_view message, std::same_as<bool> auto writeLog) { WriteInfo(message, writeLog); }

    /// These log nothing with LogColor::None.
    static void ColorInfo(std::string_view message, LogColor logColor, bool writeLog = false);
    template <class... Args>
    static void ColorInfo(LogColor logColor, std::string_view message, const Args&... paramList) {
        ColorInfo(Compose(message, paramList...), logColor, false);
    }
    static void LogFile(std::string_view message, LogColor logColor) { ColorInfo(message, logColor, true); }

    /// With LogColor::None only the size applies.
    static void ColorSizeInfo(std::string_view message, LogColor logColor, int size, bool writeLog = false);

    template <class... Args>
    static void LogFile(std::string_view message, const Args&... paramList) {
        WriteInfo(Compose(message, paramList...), true);
    }
    template <class... Args>
    static void Level_LogFile(std::string_view format, const Args&... paramList) {
        WriteInfo(Compose(format, paramList...), true);
    }

    template <class... Args>
    static void Warn(std::string_view message, const Args&... paramList) {
        WriteWarning(Compose(message, paramList...));
    }
    template <class... Args>
    static void Error(std::string_view message, const Args&... paramList) {
        WriteError(Compose(message, paramList...));
    }
    /// Its message, or its type and trace when it has none.
    static void Error(const std::exception& error);

    /// A failed condition puts the bare text on the platform log; `pauseOnFail` then stops an attached debugger.
    static void Level_Assert(bool condition, std::string_view assertString, std::same_as<bool> auto pauseOnFail) {
        if (!condition) FailAssertion(assertString, pauseOnFail);
    }

    /// Game code calls these, and they do nothing.
    static void Msg(const Value& /*object*/, bool /*writeLog*/ = false) {}
    static void Level_Assert(bool /*condition*/, std::string_view /*format*/ = {}, const auto&... /*args*/) {}

private:
    static std::string_view Compose(std::string_view text) { return text; }
    static std::string Compose(std::string_view format, const auto&... args) { return Format(format, args...); }

    static void WriteInfo(std::string_view message, bool writeLog);
    static void WriteWarning(std::string_view message);
    static void WriteError(std::string_view message);
    static void FailAssertion(std::string_view text, bool pause);
};

}  // namespace qz
