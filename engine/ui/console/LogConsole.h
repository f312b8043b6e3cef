#pragma once

#include <deque>

#include "engine/platform/Console.h"
#include "engine/scene/Script.h"

namespace qz::engine {

class GameObject;
class InputField;
class Text;

/// A panel inside the game that shows the latest console messages, those logged before it was made included, as plain
/// text, as many of the newest as its box holds, and runs the commands typed into its input line: a command's name and
/// then its two arguments, separated by blanks. The commands are process-wide; the panel is hidden at first and shown
/// and hidden by the message "ToggleVisible". Main thread only.
class LogConsole : public Script {
    QZ_TYPE(LogConsole, Script, "Engine.LogConsole")

public:
    using Command = Delegate<void(const std::string&, const std::string&)>;

    struct CommandInfo {
        std::string name;
        std::string description;
        std::string firstArgument;
        std::string secondArgument;
        Command command;
    };

    static void Describe(TypeBuilder<LogConsole>& type);

    /// A name registered again gets the new command and description.
    static void RegisterCommand(std::string name, std::string description, std::string firstArgument,
                                std::string secondArgument, Command command);
    static const CommandInfo* FindCommand(std::string_view name);
    /// Runs a typed line. An unknown name or a wrong count of arguments is reported on the console and runs nothing;
    /// what the command throws is logged. Tells whether it ran.
    static bool Execute(std::string_view line);

    void ToggleVisible();
    bool IsVisible() const;
    /// The messages shown, oldest first.
    const std::deque<std::string>& Lines() const { return lines_; }

    /// The part that is shown and hidden, the text of the messages and the input line.
    Ref<GameObject> panel;
    Ref<Text> output;
    Ref<InputField> input;
    /// The most messages kept.
    int maxLines = 60;
    /// The most messages of the run kept for a console that is made later.
    static constexpr int kKeptMessages = 200;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Append(const std::string& text, const std::string& trace, LogType type);
    void Keep(const std::string& text, LogType type);
    void Submit(const std::string& line);
    void Refresh();

    std::deque<std::string> lines_;
    bool listening_ = false;
};

}  // namespace qz::engine
