#pragma once

#include <string>

#include "runtime/Delegate.h"
#include "runtime/Reflection.h"

namespace qz::engine {

enum class Platform { Android, IOS, Windows, OSX, Linux };
QZ_ENUM(Platform, "Engine.Platform", Android, IOS, Windows, OSX, Linux)

/// The running program as the platform sees it. The player fills in the facts before the first scene, and a test
/// may set any of them; workers only read them.
class Application {
public:
    static Application& Get();

    Platform platform = Platform::Android;
    bool isEditor = false;
    bool isDebugBuild = false;
    std::string identifier = "com.example.qzframe";
    std::string productName = "QZFrame";
    std::string version = "1.0.0";
    /// Frames a second; 0 or less does not wait between frames.
    int targetFrameRate = 60;
    /// Whether the platform's cache of bundles can be used yet. The framework's start-up waits for it.
    bool bundleCacheReady = true;

    /// Folders, without a final "/": the read-only files of the application package, the storage that lasts,
    /// and a cache that the system may empty.
    std::string packagedPath;
    std::string persistentPath;
    std::string temporaryPath;
    /// The file behind Preferences, outside the storage folder; empty keeps them in memory.
    std::string preferencesPath;
    /// Makes the writable places below one folder.
    void UseDataFolder(const std::string& folder);
    /// Removes what UseDataFolder keeps in the folder, and nothing else of it.
    static void ClearDataFolder(const std::string& folder);

    Event<> lowMemory;
    /// Raised by the code above the engine with the name of each stage of the game as it enters, for tools that
    /// wait for one. The engine itself never raises it.
    Event<const std::string&> stageEntered;
    /// Raised once, after the components' OnApplicationQuit and before they are destroyed.
    Event<> quitting;

    /// What the platform reports: components are told of each change, and a pause saves the preferences.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void NotifyLowMemory();
    bool IsFocused() const { return focused_; }
    bool IsPaused() const { return paused_; }

    /// The frame loop ends after the current frame.
    void Quit(int exitCode = 0);
    /// Quits, and then executes the program again with the same arguments.
    void Relaunch();
    bool IsQuitRequested() const { return quitRequested_; }
    bool IsRelaunchRequested() const { return relaunchRequested_; }
    int ExitCode() const { return exitCode_; }

    /// Hands the address to `urlOpener`, or else to the desktop's opener as its one argument.
    void OpenURL(const std::string& url) const;
    Delegate<void(const std::string&)> urlOpener;

private:
    friend class FrameLoop;
    static void ExecuteAgain();

    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool relaunchRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace qz::engine
