/*
 * Keeps the process-wide state of the running program and passes platform reports on to components
 * and listeners. Quit and Relaunch merely record a request in flags, while ExecuteAgain replaces
 * the running process on the spot. UseDataFolder and ClearDataFolder share one folder layout, so a
 * name changed in one must change in the other.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/platform/Console.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz::engine {
namespace {

// The pointers lead into the caller's strings, which must outlive the result unchanged. The
// closing null marks the end for execv and posix_spawnp.
std::vector<char*> ArgumentVector(std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Application& Application::Get() {
    static Immortal<Application> application;
    return *application;
}

void Application::UseDataFolder(const std::string& folder) {
    persistentPath = Path::Combine(folder, "files");
    temporaryPath = Path::Combine(folder, "cache");
    preferencesPath = Path::Combine(folder, "preferences.json");
    CreateFolder(persistentPath);
    CreateFolder(temporaryPath);
}

void Application::ClearDataFolder(const std::string& folder) {
    RemoveFolder(Path::Combine(folder, "files"));
    RemoveFolder(Path::Combine(folder, "cache"));
    RemoveFile(Path::Combine(folder, "preferences.json"));
}

void Application::SetFocused(bool focused) {
    // The new state is stored before anyone is told, so a handler that asks IsFocused sees it. A
    // repeated report ends here.
    if (std::exchange(focused_, focused) == focused) return;
    GameObject::NotifyAll([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Application::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    GameObject::NotifyAll([paused](Component& component) { component.OnApplicationPause(paused); });
    // Comes after the notification so that preferences set in OnApplicationPause are written too.
    if (paused) Preferences::Save();
}

void Application::NotifyLowMemory() {
    RaiseGuarded(lowMemory);
}

void Application::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Application::Relaunch() {
    relaunchRequested_ = true;
    Quit();
}

void Application::ExecuteAgain() {
    std::vector<std::string> arguments = Split(AsText(ReadFile("/proc/self/cmdline")), std::string_view("\0", 1));
    // Each argument in cmdline ends with a NUL, so "game\0-x\0" leaves an empty piece after "-x"
    // that must go.
    arguments.pop_back();
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), ArgumentVector(arguments).data());
    throw IOException("Cannot start the program again: " + std::generic_category().message(errno));
}

// Without a urlOpener, a leading '-' is refused because xdg-open would take it for an option.
void Application::OpenURL(const std::string& url) const {
    if (urlOpener) return urlOpener(url);
    // The address itself is never logged: it may carry a token.
    if (url.empty() || url.starts_with('-')) return Console::Error("OpenURL: not an address");
    std::vector<std::string> arguments{"xdg-open", url};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, ArgumentVector(arguments).data(), environ) != 0) {
        return Console::Error("OpenURL: this machine has no xdg-open");
    }
    // Reaps the child so that it does not stay a zombie, without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace qz::engine
