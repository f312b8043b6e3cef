#include <algorithm>
#include <csignal>

#include "runtime/CrashReport.h"
#include "runtime/io/File.h"
#include "tests/system/PlayedRelease.h"

namespace qz::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

using CrashReport = PlayedRelease;

// Under a sanitizer the player leaves crashes to it, which reports them before the signal can end the process.
constexpr bool kSanitized = qz::CrashReport::kLeftToSanitizer;

/// What every log file of the player holds, together.
std::string LogsIn(const std::string& data) {
    std::string text;
    for (const std::string& file : ListFiles(data, Listing::Recursive)) {
        if (file.find("/log/") != std::string::npos) text += ReadTextFile(file);
    }
    return text;
}

TEST_F(CrashReport, ACrashInTheGamesCodeLeavesTheStackWithItsFunctionNamesInTheLogAndOnTheConsole) {
    const std::string v1 =
        Pack("v1", "1.0.0",
             {{"Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes", ReadFile(QZ_BINARY_DIR "/modules/crashing-game.so")}});
    // The installed version's own release, with nothing to update to.
    Release({v1});
    // As for a debugger, which finds code in files only.
    playerOptions = {"--module-folder", state / "modules"};
    const PlayerRun run = Play(v1, 60);
    if (kSanitized) {
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("crashing::(anonymous namespace)::WriteThroughNothing()"));
    } else {
        EXPECT_EQ(run.exitCode, 128 + SIGSEGV) << run.output;
    }
    const std::vector<std::string> written = ListFiles(state / "modules");
    EXPECT_TRUE(std::ranges::any_of(
        written,
        [](const std::string& file) { return ReadFile(file) == ReadFile(QZ_BINARY_DIR "/modules/crashing-game.so"); }))
        << written.size() << " files";

    if (kSanitized) return;

    // The faulting function is local to the module, and the stage's method (or its thunk) is what called it.
    const auto report =
        AllOf(HasSubstr("Fatal signal 11 (SIGSEGV, a bad access to memory) at address 0x0"), HasSubstr("#0 0x"),
              HasSubstr(" in crashing::(anonymous namespace)::WriteThroughNothing() + 0x"),
              HasSubstr("crashing::LoginStage::Stage_Loaded() const + 0x"), HasSubstr("(Game.Hotfix)"));
    EXPECT_THAT(run.output, report);
    EXPECT_THAT(LogsIn(data), report);
}

}  // namespace
}  // namespace qz::test
