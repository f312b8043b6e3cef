/*
 * Checks what Log sends to the console and to file, and how LogStorage names, opens, limits, lists
 * and exports its files. The fixture points LogStorage at a folder under the test's own, and
 * FileLines reads back whichever file is current at that moment. Console output is checked through
 * logs and TakeLogs. The open file is shared state, so tests close or reset it where they need it
 * opened anew.
 */
#include "frame/core/log/Log.h"

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "frame/core/app/QZApplication.h"
#include "frame/core/log/LogStorage.h"
#include "frame/core/util/QZCallback.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"
#include "tests/support/EngineTest.h"

namespace qz {
namespace {

using namespace testing;
using engine::LogType;

class LogTest : public test::EngineTest {
protected:
    LogTest() { LogStorage::SetLogFileName(logFolder); }

    static std::vector<std::string> FileLines() {
        const std::string path = LogStorage::CurrentFilePath();
        return FileExists(path) ? SplitLines(ReadTextFile(path)) : std::vector<std::string>();
    }

    /// Makes the files in the order given, the last being the newest. Each holds its own name.
    void MakeFiles(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            WriteAtomically(logFolder + name, name);
            // File times advance with the kernel's tick.
            std::this_thread::sleep_for(std::chrono::milliseconds(12));
        }
    }

    const std::string logFolder = folder / "logs/";
};

TEST_F(LogTest, EachVariantGoesWhereItBelongs) {
    struct Case {
        Action log;
        std::string ending;
        LogType type;
        bool inFile;
    };
    // A trailing true has two meanings: Info takes it as the wish to write to file and leaves {a}
    // as it is, whereas Warn formats it into {0}. Text without arguments is not read as a
    // template, which lets the JSON and {g through.
    const Case cases[] = {
        {[] { Log::Info("a {0}", 5); }, " a 5", LogType::Log, false},
        {[] { Log::Info("{0}", "text"); }, " text", LogType::Log, false},
        {[] { Log::Info("{\"json\":1}"); }, " {\"json\":1}", LogType::Log, false},
        {[] { Log::Info("{a}", true); }, " {a}", LogType::Log, true},
        {[] { Log::LogFile("{b}"); }, " {b}", LogType::Log, true},
        {[] { Log::LogFile("c", LogColor::Red); }, " c</color>", LogType::Log, true},
        {[] { Log::ColorInfo(LogColor::Blue, "d{0}", 1); }, " d1</color>", LogType::Log, false},
        {[] { Log::ColorSizeInfo("e", LogColor::None, 20, false); }, " e</size>", LogType::Log, false},
        {[] { Log::Warn("f {0}", true); }, " f True", LogType::Warning, true},
        {[] { Log::Error(Exception("{g")); }, " {g", LogType::Error, true},
        {[] { Log::Error(IOException()); }, "IOException: ", LogType::Error, true},
        {[] { Log::Level_Assert(false, "h", true); }, "h", LogType::Error, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        const std::size_t before = FileLines().size();
        c.log();
        ASSERT_THAT(logs, SizeIs(1));
        EXPECT_THAT(logs[0].text, EndsWith(c.ending));
        EXPECT_EQ(logs[0].type, c.type);
        EXPECT_THAT(FileLines(), SizeIs(before + c.inFile));
        logs.clear();
    }
    // Colour tags are for the console; the file gets the bare text.
    EXPECT_THAT(FileLines(), Each(Not(HasSubstr("<color"))));
}

TEST_F(LogTest, SilentVariantsAndBadTemplatesLogNothing) {
    Log::ColorInfo("a", LogColor::None, true);
    Log::LogFile("a", LogColor::None);
    Log::Msg("a", true);
    Log::Level_Assert(false);
    Log::Level_Assert(false, "a {0}", 1);
    Log::Level_Assert(true, "a", true);
    // Formatting comes before output, so the throw leaves no log. The folder is missing too,
    // because it is made by the first write to file.
    EXPECT_THROW(Log::Error("{1}", 0), FormatException);
    EXPECT_THAT(logs, IsEmpty());
    EXPECT_FALSE(FolderExists(logFolder));
}

TEST_F(LogTest, PrefixTellsTheFrameOrTheThread) {
    engine::GameObject::Create()->AddComponent<QZApplication>();
    // Two frames of 0.75 seconds give the (1.50)2# below. On another thread the thread's id
    // replaces the frame number.
    Step(2, 0.75);
    Log::Warn("main");
    std::thread([] { Log::Warn("worker"); }).join();

    const DateTime now = DateTime::Now();
    EXPECT_EQ(LogStorage::CurrentFilePath(), logFolder + now.ToString("yyyy_MM_dd/HH_mm_ss"));
    EXPECT_THAT(FileLines(), ElementsAre(Format("[{0:HH:mm:ss}](1.50)2#: {0} main", now),
                                         MatchesRegex(R"(\[[0-9:]{8}\]\(1\.50\)Thread<[0-9]+>: worker)")));
}

TEST_F(LogTest, AFailureCarriesWhereItWasThrownOnceTheApplicationIsUp) {
    const auto failAndLog = [this] {
        logs.clear();
        QZCallback::CallActionWithTryCatch([] { throw IOException("gone"); });
        const std::string text = logs.empty() ? std::string() : logs[0].text;
        EXPECT_EQ(TakeLogs("[CallActionWithTryCatch] Error:gone"), 1);
        return text;
    };
    // Without a QZApplication the trace stays empty; once one exists it lists the calls.
    EXPECT_THAT(failAndLog(), EndsWith("StackTrace:\n"));
    engine::GameObject::Create()->AddComponent<QZApplication>();
    EXPECT_THAT(failAndLog(), HasSubstr("\n  at qz::QZCallback::CallActionWithTryCatch("));
}

TEST(LogFormat, MarksOnlyTheFirstLine) {
    const auto red = [](const std::string& text) { return "<color=#FF0000>" + text + "</color>"; };
    // In UTF-8 each of these 2048 characters takes three bytes, and the mark ends after 2048
    // characters, not bytes. A newline in first place does not end the first line, and a carriage
    // return wins over an earlier newline.
    const std::string wide = Replace(std::string(2048, 'x'), "x", "中");
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb", red("a") + "\nb"},
        {"\nab", red("\nab")},
        {"a\nb\rc", red("a\nb") + "\rc"},
        {wide + "文\nb", red(wide) + "文\nb"},
    };
    for (const auto& [text, marked] : cases) EXPECT_EQ(LogFormat::FormatColorLog(text, LogColor::Red), marked);
    EXPECT_EQ(LogFormat::FormatColorSizeLog("a\nb", LogColor::Fuchsia, 9),
              "<color=#FF00FF><size=9>a</size></color>\nb");
}

TEST_F(LogTest, LinesOfManyThreadsStayWhole) {
    engine::Console::SetEcho(false);
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([] {
            for (int line = 0; line < 200; ++line) {
                Log::LogFile("whole");
                // Each thread closes the shared file four times, at 0, 50, 100 and 150, so the
                // others keep meeting a file that must be opened again.
                if (line % 50 == 0) LogStorage::CloseLogFile();
            }
        });
    }
    // Destroying a jthread joins it, so all 4 * 200 lines are written before the file is read.
    workers.clear();
    EXPECT_THAT(FileLines(), AllOf(SizeIs(800), Each(AllOf(StartsWith("["), EndsWith(">: whole")))));
}

TEST_F(LogTest, FirstLineKeepsTheThreeFoldersThatWereMadeLast) {
    // By name e and d come last, but they are the oldest and go, so age decides. The first write
    // adds its own folder to the three kept.
    MakeFiles({"e/1", "d/1", "a/1", "b/1", "c/1"});
    LogStorage::WriteLog("line");
    EXPECT_THAT(ListFolders(logFolder),
                ElementsAre(HasSubstr("/2024_03_1"), EndsWith("a"), EndsWith("b"), EndsWith("c")));
}

TEST_F(LogTest, ReopeningLeavesAFileThatIsPastFiveMebibytes) {
    LogStorage::WriteLog("first");
    const std::string first = LogStorage::CurrentFilePath();
    // Exactly 5 * 1024 * 1024 bytes: a file at the limit is still reopened. The size counts at
    // opening only, so the line after that may go past it.
    File(first, File::Mode::Update).Resize(5'242'880);
    LogStorage::CloseLogFile();
    // File names carry the time to the second, so a new file needs a later clock to get a name of
    // its own.
    Step(1, 2);
    LogStorage::WriteLog("at the limit");
    LogStorage::WriteLog("past it, but open");
    EXPECT_EQ(LogStorage::CurrentFilePath(), first);

    LogStorage::CloseLogFile();
    LogStorage::WriteLog("new");
    EXPECT_THAT(FileLines(), ElementsAre(EndsWith("]new")));
}

TEST_F(LogTest, FilesAreForTheOwnerAloneAlsoOnesThatAnEarlierRunLeft) {
    const auto mode = [] {
        struct stat info{};
        EXPECT_EQ(stat(LogStorage::CurrentFilePath().c_str(), &info), 0);
        return info.st_mode & 0777;
    };
    LogStorage::WriteLog("the player's openID");
    EXPECT_EQ(mode(), 0600u);
    LogStorage::CloseLogFile();
    ASSERT_EQ(chmod(LogStorage::CurrentFilePath().c_str(), 0644), 0);
    // Reopening an existing file sets its mode back from 0644 to 0600.
    LogStorage::WriteLog("and the server's address");
    EXPECT_EQ(mode(), 0600u);
}

TEST_F(LogTest, FailedOpenIsRetriedWithTheNextLine) {
    LogStorage::CloseAndResetLogFile();
    // A folder in the file's place makes opening fail. The line is lost, not held back, and the
    // next write tries again.
    CreateFolder(LogStorage::CurrentFilePath());
    LogStorage::WriteLog("lost");
    EXPECT_EQ(TakeLogs("Cannot open"), 1);
    RemoveFolder(LogStorage::CurrentFilePath());
    LogStorage::WriteLog("kept");
    EXPECT_THAT(FileLines(), ElementsAre(EndsWith("]kept")));
}

TEST_F(LogTest, FolderThatCannotBeMadeEndsFileLogging) {
    // A plain file where the folder should be. Unlike a failed open, this turns file logging off
    // even once the way is clear, while the console still gets its lines.
    WriteAtomically(folder / "logs", "a file in the way");
    Log::Warn("first");
    EXPECT_EQ(TakeLogs("WriteLog error:"), 1);
    RemoveFile(folder / "logs");
    Log::Warn("second");
    EXPECT_EQ(TakeLogs("WriteLog error shutdowned"), 1);
    EXPECT_EQ(TakeLogs("second"), 1);
    EXPECT_FALSE(FolderExists(logFolder));
}

TEST_F(LogTest, ListingsSortBeforeTheyCut) {
    EXPECT_THAT(LogStorage::SearchNewestDateLogFile(2), IsEmpty());
    EXPECT_THAT(LogStorage::SearchNewestLogFilePath(2, 10), IsEmpty());

    // With the four day folders this makes 105 against a limit of 100. The day folders are the
    // newest, so cutting before sorting could lose day18.
    for (int i = 0; i < 101; ++i) CreateFolder(Format("{0}a{1:D3}", logFolder, i));
    MakeFiles({"day15/1", "day16/1", "day17/b", "day17/a", "day18/a", "day18/c", "day18/b"});
    const auto named = [&](const char* name) { return Field(&FileSystemInfo::FullName, logFolder + name); };

    const auto folders = LogStorage::GetNewestLogFolders();
    ASSERT_THAT(folders, SizeIs(100));
    EXPECT_THAT(folders[0], named("day18"));
    EXPECT_EQ(TakeLogs("GetNewestLogFolders out of limit"), 1);
    // At most two folders and four files, newest first: three from day18, then the newer one of
    // day17. With room for 300 the two folders give 3 + 2 = 5.
    EXPECT_THAT(LogStorage::SearchNewestLogFilePath(2, 4),
                ElementsAre(named("day18/b"), named("day18/c"), named("day18/a"), named("day17/a")));
    EXPECT_THAT(LogStorage::SearchNewestLogFilePath(2, 300), SizeIs(5));
    EXPECT_THAT(LogStorage::SearchNewestDateLogFile(2, "day17"), ElementsAre(logFolder + "day17", logFolder + "day16"));
}

TEST_F(LogTest, InfoZipReadsTheExport) {
    // With the current file there are four, of which three are exported, so old/07_00_00 is left
    // out as the oldest.
    MakeFiles({"old/07_00_00", "old/08_00_00", "new/08_00_00"});
    LogStorage::WriteLog("日志");
    const std::string current = ReadTextFile(LogStorage::CurrentFilePath());
    {
        // The end of this block closes the stream, and so flushes it, before unzip reads the
        // archive.
        std::ofstream archive(folder / "export.zip", std::ios::binary);
        LogStorage::LogFilesToZipStream(3, 3, archive);
    }

    // The contents are printed as one stream, so the two entries called 08_00_00.txt cannot
    // overwrite each other. A failed step ends the chain and makes the result nonzero.
    const std::string command =
        "cd " + folder.Path() + " && unzip -tq export.zip && unzip -Z1 export.zip >names && unzip -p export.zip >all";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_THAT(SplitLines(ReadTextFile(folder / "names")),
                ElementsAre(Path::FileName(LogStorage::CurrentFilePath()) + ".txt", "08_00_00.txt", "08_00_00.txt"));
    EXPECT_EQ(ReadTextFile(folder / "all"), current + "new/08_00_00old/08_00_00");
}

}  // namespace
}  // namespace qz
