/*
 * Checks the engine's platform services from outside: what preferences leave on disk, which thread
 * console listeners run on, what an opened address becomes as a program argument, and how Java
 * calls are routed. Stepping or pausing the application triggers the deferred work, and the
 * results are then read back from files, logs or captured variables.
 */
#include <sys/stat.h>

#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/MainThread.h"
#include "engine/platform/Preferences.h"
#include "runtime/io/File.h"
#include "tests/support/EngineTest.h"

namespace qz::engine {
namespace {

using PlatformLayer = test::EngineTest;

TEST_F(PlatformLayer, PreferencesAreSavedSoonPrivatelyAndWithTheirTypes) {
    std::string& path = Application::Get().preferencesPath;
    Preferences::SetInt("level", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "ไทย");
    // Nothing asks for a save; time passing in the frame loop is enough.
    StepFor(1.1);
    struct stat status{};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    RenameFile(path, path + "2");
    // The path is a reference to the application's own setting, so this makes the setting follow
    // the renamed file.
    path += "2";
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "ไทย");
    // The volume was stored as the float 1, so reading it as an int gives the default; the file
    // must not turn 1.0 into a plain integer.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
}

TEST_F(PlatformLayer, DamagedPreferencesAreReportedAndSetAside) {
    const std::string path = Application::Get().preferencesPath;
    WriteAtomically(path, "{\"token\": \"sec");
    Preferences::SetInt("fresh", 1);
    // Pausing writes the preferences at once, with no step in between.
    Application::Get().SetPaused(true);
    EXPECT_EQ(TakeLogs("are damaged"), 1);
    EXPECT_EQ(ReadTextFile(path + ".damaged"), "{\"token\": \"sec");
    EXPECT_THAT(ReadTextFile(path), testing::HasSubstr("fresh"));
}

TEST_F(PlatformLayer, TheConsoleRaisesAWorkersLineOnTheMainThread) {
    bool onMainThread = false;
    const Delegate<void(const std::string&, const std::string&, LogType)> listener = [&](auto&, auto&, LogType) {
        onMainThread = MainThread::IsCurrent();
        // Logging from inside the listener must not call the listener again without end.
        Console::Log("from the listener");
    };
    Console::Logged() += listener;
    std::thread([] { Console::Error("from a worker"); }).join();
    Step();
    // The listener refers to a local variable, so it has to be removed before the test returns.
    Console::Logged() -= listener;
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(TakeLogs("from"), 1);
}

TEST_F(PlatformLayer, AnAddressReachesTheOpenerAsOneArgument) {
    WriteAtomically(folder / "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n",
                    0700);
    setenv("PATH", (folder.Path() + ":/usr/bin:/bin").c_str(), 1);
    Application::Get().OpenURL("https://example.com/?a=1 b;$(c)");
    ASSERT_TRUE(StepUntil([&] { return FileExists(folder / "xdg-open.out"); }));
    // A single bar at the end proves one argument; a split at the space would have put another
    // after "a=1".
    EXPECT_EQ(ReadTextFile(folder / "xdg-open.out"), "https://example.com/?a=1 b;$(c)|");
}

TEST_F(PlatformLayer, JavaCallsAreRecordedAndAnsweredByTheirHandlers) {
    std::vector<std::string> recorded;
    JavaBridge::SetRecorder(
        [&](const JavaBridge::Call& call) { recorded.push_back(call.className + "." + call.method); });
    // The handler is registered with a slash and called with a dot; both name the same class.
    JavaBridge::Register("a/B", "Size",
                         [](const ValueList& arguments) { return arguments[0].As<std::string>().size(); });
    EXPECT_EQ(JavaBridge::CallStatic<int>("a.B", "Size", "four"), 4);
    EXPECT_THROW(JavaBridge::CallStatic("a.B", "Other"), JavaException);
    EXPECT_THAT(recorded, testing::ElementsAre("a.B.Size", "a.B.Other"));
}

}  // namespace
}  // namespace qz::engine
