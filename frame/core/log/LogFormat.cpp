#include "frame/core/log/LogFormat.h"

#include <unistd.h>

#include "engine/scene/Time.h"
#include "frame/core/app/QZApplication.h"
#include "runtime/text/DateTime.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr int kMaxMarkedLength = 2048;
constexpr std::string_view logSize = "<size={1}>{0}</size>";
/// From LogColor::Red on.
constexpr std::string_view logColors[] = {"FF0000", "FF7F00", "FFFF00", "00FF00", "00FFFF",
                                          "0000FF", "8B00FF", "000000", "FFFFFF", "FF00FF"};

std::string Colored(std::string_view text, LogColor color) {
    const std::size_t index = static_cast<std::size_t>(color) - 1;
    if (index >= std::size(logColors)) throw KeyNotFoundException(Format("There is no markup for {0}", color));
    return Format("<color=#{1}>{0}</color>", text, logColors[index]);
}

/// The part that gets the tags, and the rest.
std::pair<std::string_view, std::string_view> splitMaxMsg(std::string_view msg) {
    std::size_t lineBreak = msg.find('\r');
    if (lineBreak == std::string_view::npos) lineBreak = msg.find('\n');
    if (lineBreak == 0) return {msg, {}};
    std::string_view first = msg.substr(0, lineBreak);
    if (Utf16Length(first) > kMaxMarkedLength)
        first = first.substr(0, Utf16Substring(first, 0, kMaxMarkedLength).size());
    return {first, msg.substr(first.size())};
}

}  // namespace

std::string LogFormat::AppendThreadInfo(std::string_view msg) {
    if (!QZApplication::IsMainThread()) {
        return Format("({0:#0.00})Thread<{1}>: {2}", QZApplication::realtimeSinceStartup(), gettid(), msg);
    }
    return Format("({0:#0.00}){1}#: {2} {3}", engine::Time::Real(), engine::Time::FrameCount(), DateTime::Now(), msg);
}

std::string LogFormat::FormatColorLog(std::string_view msg, LogColor logColor) {
    const auto [first, rest] = splitMaxMsg(msg);
    return Colored(first, logColor).append(rest);
}

std::string LogFormat::FormatSizeLog(std::string_view msg, int size) {
    const auto [first, rest] = splitMaxMsg(msg);
    return Format(logSize, first, size).append(rest);
}

std::string LogFormat::FormatColorSizeLog(std::string_view msg, LogColor logColor, int size) {
    const auto [first, rest] = splitMaxMsg(msg);
    return Colored(Format(logSize, first, size), logColor).append(rest);
}

}  // namespace qz
