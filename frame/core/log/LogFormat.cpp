/*
 * Builds the text of log lines: a prefix with time and thread details, and rich-text tags for
 * colour and size. The markup methods split a message, put only its first part into a template and
 * append the rest untouched. The colour is looked up in a table by its enum value, so table order
 * and enum order must agree.
 */
#include "frame/core/log/LogFormat.h"

#include <unistd.h>

#include <span>

#include "engine/scene/Time.h"
#include "frame/core/app/QZApplication.h"
#include "runtime/text/DateTime.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

// Counted in UTF-16 units, not bytes, so a character outside the basic plane counts as two.
constexpr int kMaxMarkedLength = 2048;
// In each template {0} is the text and {1} the size in points. The colour tables start at LogColor::Red.
constexpr std::string_view logSize = "<size={1}>{0}</size>";
// Both colour tables must list the same colours in the order of LogColor, as one index serves
// either.
constexpr std::string_view _logColors[] = {
    "<color=#FF0000>{0}</color>", "<color=#FF7F00>{0}</color>", "<color=#FFFF00>{0}</color>",
    "<color=#00FF00>{0}</color>", "<color=#00FFFF>{0}</color>", "<color=#0000FF>{0}</color>",
    "<color=#8B00FF>{0}</color>", "<color=#000000>{0}</color>", "<color=#FFFFFF>{0}</color>",
    "<color=#FF00FF>{0}</color>",
};
constexpr std::string_view _logSizeColors[] = {
    "<color=#FF0000><size={1}>{0}</size></color>", "<color=#FF7F00><size={1}>{0}</size></color>",
    "<color=#FFFF00><size={1}>{0}</size></color>", "<color=#00FF00><size={1}>{0}</size></color>",
    "<color=#00FFFF><size={1}>{0}</size></color>", "<color=#0000FF><size={1}>{0}</size></color>",
    "<color=#8B00FF><size={1}>{0}</size></color>", "<color=#000000><size={1}>{0}</size></color>",
    "<color=#FFFFFF><size={1}>{0}</size></color>", "<color=#FF00FF><size={1}>{0}</size></color>",
};

/// The template of a colour from one of the tables; LogColor::None has none.
std::string_view TemplateOf(std::span<const std::string_view> templates, LogColor color) {
    // Red has the value 1 and so gets index 0. A value of 0 wraps round to the largest size_t,
    // which the range check below rejects together with values past the table.
    const std::size_t index = static_cast<std::size_t>(color) - 1;
    if (index >= templates.size()) throw KeyNotFoundException(Format("There is no markup for {0}", color));
    return templates[index];
}

std::string_view logColors(LogColor color) {
    return TemplateOf(_logColors, color);
}

std::string_view logSizeColors(LogColor color) {
    return TemplateOf(_logSizeColors, color);
}

/// The part that gets the tags, and the rest.
std::pair<std::string_view, std::string_view> splitMaxMsg(std::string_view msg) {
    // The cut is at the first '\r' or, in a text without one, at the first '\n': "ab\ncd" gives
    // "ab" and "\ncd". With neither, the whole text is the first part.
    std::size_t lineBreak = msg.find('\r');
    if (lineBreak == std::string_view::npos) lineBreak = msg.find('\n');
    // A text that starts with the break would have an empty first part, so all of it is tagged,
    // whatever its length.
    if (lineBreak == 0) return {msg, {}};
    std::string_view first = msg.substr(0, lineBreak);
    // The limit is in UTF-16 units but the view is cut in bytes, so the size of the shortened text
    // is used. Of 3000 two-byte letters, 2048 are kept, which is 4096 bytes, and 1904 bytes go to
    // the rest.
    if (Utf16Length(first) > kMaxMarkedLength)
        first = first.substr(0, Utf16Substring(first, 0, kMaxMarkedLength).size());
    return {first, msg.substr(first.size())};
}

}  // namespace

std::string LogFormat::AppendThreadInfo(std::string_view msg) {
    // Engine time and frame count are read on the main thread only; other threads use the
    // application's clock and show their thread id, as in "(12.50)Thread<4711>: text".
    if (!QZApplication::IsMainThread()) {
        return Format("({0:#0.00})Thread<{1}>: {2}", QZApplication::realtimeSinceStartup(), gettid(), msg);
    }
    return Format("({0:#0.00}){1}#: {2} {3}", engine::Time::Real(), engine::Time::FrameCount(), DateTime::Now(), msg);
}

std::string LogFormat::FormatColorLog(std::string_view msg, LogColor logColor) {
    const auto [first, rest] = splitMaxMsg(msg);
    // The message is an argument, not part of the template, so braces in it are not taken for
    // placeholders.
    return Format(logColors(logColor), first).append(rest);
}

std::string LogFormat::FormatSizeLog(std::string_view msg, int size) {
    const auto [first, rest] = splitMaxMsg(msg);
    return Format(logSize, first, size).append(rest);
}

std::string LogFormat::FormatColorSizeLog(std::string_view msg, LogColor logColor, int size) {
    const auto [first, rest] = splitMaxMsg(msg);
    return Format(logSizeColors(logColor), first, size).append(rest);
}

}  // namespace qz
