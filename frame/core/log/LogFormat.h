#pragma once

#include "runtime/Reflection.h"

namespace qz {

enum class LogColor { None, Red, Orange, Yellow, Green, Cyan, Blue, Purple, Black, White, Fuchsia };
QZ_ENUM(LogColor, "QZFrame.LogColor", None, Red, Orange, Yellow, Green, Cyan, Blue, Purple, Black, White, Fuchsia)

/// The prefix of a log line, and the rich-text markup that the console shows. For any thread.
class LogFormat {
public:
    /// "(12.34)567#: <date and time> text" on the main thread, with seconds since start and frame number;
    /// "(12.34)Thread<id>: text" on any other.
    static std::string AppendThreadInfo(std::string_view msg);

    /// Only the first line, and at most 2048 characters of it, gets the tags. LogColor::None throws.
    static std::string FormatColorLog(std::string_view msg, LogColor logColor);
    static std::string FormatSizeLog(std::string_view msg, int size);
    static std::string FormatColorSizeLog(std::string_view msg, LogColor logColor, int size);
};

}  // namespace qz
