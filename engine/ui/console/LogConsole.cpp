#include "engine/ui/console/LogConsole.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "runtime/Immortal.h"
#include "runtime/OrderedMap.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

OrderedMap<std::string, LogConsole::CommandInfo>& Commands() {
    static Immortal<OrderedMap<std::string, LogConsole::CommandInfo>> commands;
    return *commands;
}

struct Message {
    std::string text;
    LogType type;
};

/// The latest messages of the run, oldest first, kept from the start so that a console made later shows them too.
std::deque<Message>& Kept() {
    static Immortal<std::deque<Message>> kept;
    return *kept;
}

void KeepMessage(const std::string& text, const std::string& /*trace*/, LogType type) {
    std::deque<Message>& kept = Kept();
    kept.push_back({text, type});
    if (std::ssize(kept) > LogConsole::kKeptMessages) kept.pop_front();
}

[[maybe_unused]] const bool keeping = [] {
    Console::Logged().Add(&KeepMessage);
    return true;
}();

}  // namespace

void LogConsole::Describe(TypeBuilder<LogConsole>& type) {
    type.Field("panel", &LogConsole::panel);
    type.Field("output", &LogConsole::output);
    type.Field("input", &LogConsole::input);
    type.Field("maxLines", &LogConsole::maxLines);
    type.Method("ToggleVisible", &LogConsole::ToggleVisible);
}

void LogConsole::RegisterCommand(std::string name, std::string description, std::string firstArgument,
                                 std::string secondArgument, Command command) {
    CommandInfo info{name, std::move(description), std::move(firstArgument), std::move(secondArgument),
                     std::move(command)};
    Commands().Set(std::move(name), std::move(info));
}

const LogConsole::CommandInfo* LogConsole::FindCommand(std::string_view name) {
    return Commands().Find(std::string(name));
}

bool LogConsole::Execute(std::string_view line) {
    const std::vector<std::string> words = Split(Trim(line), " ", SplitOptions::DropEmpty);
    if (words.empty()) return false;
    const CommandInfo* info = FindCommand(words[0]);
    if (!info) {
        Console::Warning(Format("Unknown command: {0}", words[0]));
        return false;
    }
    if (words.size() != 3) {
        Console::Warning(Format("Usage: {0} <{1}> <{2}>  {3}", info->name, info->firstArgument, info->secondArgument,
                                info->description));
        return false;
    }
    // The command may register others, so it runs from a copy.
    const Command command = info->command;
    return Guarded([&] { command(words[1], words[2]); });
}

void LogConsole::ToggleVisible() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
    Refresh();
}

bool LogConsole::IsVisible() const {
    return panel && panel->ActiveInHierarchy();
}

void LogConsole::Awake() {
    if (panel) panel->SetActive(false);
    // Messages are shown as they were written, markup and all.
    if (output) output->SetSupportRichText(false);
    if (input) input->onSubmit.Add({this, &LogConsole::Submit});
    // A console opened while the game runs shows what was logged before it, as one there from the start would.
    for (const Message& message : Kept()) Keep(message.text, message.type);
    Console::Logged().Add({this, &LogConsole::Append});
    listening_ = true;
}

void LogConsole::OnDestroy() {
    if (listening_) Console::Logged().Remove({this, &LogConsole::Append});
}

void LogConsole::Append(const std::string& text, const std::string& /*trace*/, LogType type) {
    Keep(text, type);
    Refresh();
}

void LogConsole::Keep(const std::string& text, LogType type) {
    lines_.push_back(type == LogType::Log ? text : "[" + Value(type).ToString() + "] " + text);
    while (static_cast<int>(lines_.size()) > std::max(maxLines, 1)) lines_.pop_front();
}

void LogConsole::Submit(const std::string& line) {
    if (Trim(line).empty()) return;
    Console::Log("> " + std::string(Trim(line)));
    Execute(line);
    if (input) input->SetTextWithoutNotify("");
}

void LogConsole::Refresh() {
    if (!output || !IsVisible()) return;
    // The newest messages that the box holds, the last at its bottom; the older ones have scrolled away. The newest
    // is shown however long it is.
    const float room = output->GetRectTransform()->GetRect().height;
    std::string shown;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        std::string more = shown.empty() ? *line : *line + "\n" + shown;
        output->SetText(more);
        if (!shown.empty() && output->PreferredHeight() > room) break;
        shown = std::move(more);
    }
    output->SetText(shown);
}

}  // namespace qz::engine
