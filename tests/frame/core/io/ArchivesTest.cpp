/*
 * Packs archives with Info-ZIP, ZipWriter or ZipHelper and reads them back with FileUtils or the
 * command-line tools, so that both sides are held to the common formats. The fixture keeps one
 * archive path and one output folder, which the helpers and the tests share. Extraction runs
 * either through ExtractInThread, which steps the frame loop until the result arrives, or directly
 * from bytes in memory. After a failure the tests count the log lines and list what is left on
 * disk.
 */
#include <sys/stat.h>

#include <filesystem>

#include "frame/core/io/FileUtils.h"
#include "frame/core/io/ZipHelper.h"
#include "frame/core/log/Log.h"
#include "frame/core/log/LogStorage.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using test::RunProgram;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Archives : public test::FrameworkTest {
protected:
    // Runs in the source folder, so the entries are named relative to it. The UTF-8 locale lets
    // the tool keep names outside ASCII.
    void InfoZip(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"zip", "-q", archive});
        RunProgram(arguments, {.folder = folder / "source", .environment = {"LC_ALL=C.UTF-8"}});
    }
    int ExtractInThread(const std::string& password = {}) {
        std::optional<int> result;
        FileUtils::ExtractZipFileInThread(archive, out, password, [&](int code) { result = code; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        Step();
        // 1 is a code that no test expects, so an extraction that never answers also fails the
        // caller's comparison.
        return result.value_or(1);
    }
    std::vector<std::string> Names() { return SplitLines(RunProgram({"unzip", "-Z1", archive})); }

    const std::string archive = folder / "archive.zip";
    const std::string out = folder / "data/out";
};

TEST_F(Archives, OfInfoZipExtractWithTheirNamesAndPassword) {
    std::string text;
    // The number always has five digits, from 10000 to 99999, so the text ends at exactly 100,000
    // characters after 20,000 rounds. Two such files and the empty one make the 200,000 expected
    // below.
    for (int i = 0; text.size() < 100'000; ++i) text += std::to_string(10'000 + i * 7919 % 90'000);
    WriteAtomically(folder / "source/stored.png", text);
    WriteAtomically(folder / "source/资源/ไทย.txt", text);
    WriteAtomically(folder / "source/empty", "");
    // The -n option stores .png files without compressing them, so the archive holds both stored
    // and deflated entries, encrypted with the same password.
    InfoZip({"-r", "-n", ".png", "-P", "secret", "."});
    EXPECT_EQ(FileUtils::GetExtractedZipSize(archive), 200'000);

    // A file already in place shows that a wrong password fails before the old content is touched.
    WriteAtomically(out + "/资源/ไทย.txt", "old");
    EXPECT_EQ(ExtractInThread("wrong"), -1);
    EXPECT_EQ(TakeLogs("[FileUtils] ExtractZipFile:"), 1);
    EXPECT_EQ(ReadTextFile(out + "/资源/ไทย.txt"), "old");

    EXPECT_EQ(ExtractInThread("secret"), 0);
    EXPECT_THAT(ListFiles(out, Listing::Recursive),
                ElementsAre(out + "/empty", out + "/stored.png", out + "/资源/ไทย.txt"));
    EXPECT_EQ(ReadTextFile(out + "/资源/ไทย.txt"), text);
}

TEST_F(Archives, WriteNothingOutsideAndReportIt) {
    WriteAtomically(folder / "x", "evil");
    WriteAtomically(folder / "source/good", "good");
    std::filesystem::create_symlink("..", folder / "source/link");
    for (const char* hostile : {"../x", "link"}) {
        // The tool adds to an archive that exists, so without this the second round would still
        // hold the entry of the first.
        RemoveFile(archive);
        InfoZip({"-y", hostile, "good"});
        EXPECT_EQ(ExtractInThread(), -1) << hostile;
    }
    ZipWriter zip(archive);
    // The first two names would both land on data/x, directly above the output folder, as ../x
    // would too. The third stays inside, and its backslash counts as a folder separator.
    for (const std::string& name : {folder.Path() + "/data/x", std::string("..\\x"), std::string("sub\\f.txt")}) {
        zip.Add(name, AsBytes("text"), {});
    }
    zip.Finish();
    EXPECT_EQ(ExtractInThread(), -1);

    // One line is logged for a refused entry: one in each round of the loop and two for the last
    // archive. The good entries beside them are still written, though the result is -1.
    EXPECT_EQ(TakeLogs("[FileUtils] ExtractZipFile:"), 4);
    EXPECT_FALSE(FileExists(folder / "data/x"));
    EXPECT_FALSE(std::filesystem::is_symlink(out + "/link"));
    EXPECT_THAT(ListFiles(out, Listing::Recursive), ElementsAre(out + "/good", out + "/sub/f.txt"));
}

TEST_F(Archives, KeepTheFilesBeforeADamagedEntryAndNoPartOfIt) {
    // No archive exists yet, which gives the first of the two log lines counted at the end.
    EXPECT_EQ(ExtractInThread(), -1);
    ZipWriter zip(archive);
    // The repeated name must not count as a failure. Level 0 stores the text as it is, so the
    // replacement below finds it and spoils only the checksum of b; c comes later and must not
    // appear.
    for (const char* name : {"a", "a", "b", "c"})
        zip.Add(name, AsBytes(std::string("content of ") + name), {.level = 0});
    zip.Finish();
    EXPECT_FALSE(FileUtils::ExtractZipFile(ToBytes(Replace(AsText(ReadFile(archive)), "of b", "of B")), out));
    EXPECT_THAT(ListFiles(out), ElementsAre(out + "/a"));
    EXPECT_EQ(TakeLogs("[FileUtils] ExtractZipFile:"), 2);
}

// The entries are written on several threads, and still the outcome is the one of writing them in order. Even
// entries are stored, so that their text lies in the archive as it is and changing it breaks only their CRC.
TEST_F(Archives, KeepTheFilesBeforeADamagedEntryWhereverItIs) {
    constexpr int kEntries = 60;
    ZipWriter zip(archive);
    for (int i = 0; i < kEntries; ++i) {
        const std::string text = Format("{0:D2} ", i) + std::string(20'000 + i * 997, static_cast<char>('a' + i % 26));
        zip.Add(Format("{0}/{1:D2}", i % 3, i), AsBytes(text), {.level = i % 2 == 0 ? 0 : 6});
    }
    zip.Finish();
    // -1 damages nothing. The other values are even, since only stored entries can be changed this
    // way, and they cover the first entry, the middle and the last stored one, 58.
    for (const int damaged : {-1, 0, 2, 30, kEntries - 2}) {
        RemoveFolder(out);
        std::string bytes(AsText(ReadFile(archive)));
        // Skips the two digits and the space, as in "30 ", to hit the first filler letter. The
        // fillers are lowercase, so Z always changes the byte.
        if (damaged >= 0) bytes[bytes.find(Format("{0:D2} ", damaged)) + 3] = 'Z';
        EXPECT_EQ(FileUtils::ExtractZipFile(ToBytes(bytes), out), damaged < 0) << damaged;
        EXPECT_EQ(TakeLogs("[FileUtils] ExtractZipFile:"), damaged < 0 ? 0 : 1) << damaged;
        std::vector<std::string> expected;
        // Damage at 30 leaves the entries 0 to 29, even if a thread had already unpacked a later
        // one.
        for (int i = 0; i < (damaged < 0 ? kEntries : damaged); ++i)
            expected.push_back(Format("{0}/{1}/{2:D2}", out, i % 3, i));
        std::vector<std::string> files =
            FolderExists(out) ? ListFiles(out, Listing::Recursive) : std::vector<std::string>{};
        // The expected paths are in entry order, which jumps between the folders 0, 1 and 2, so
        // both lists need the same sorting.
        std::ranges::sort(expected);
        std::ranges::sort(files);
        EXPECT_EQ(files, expected) << damaged;
    }
    EXPECT_EQ(ReadTextFile(out + "/1/01"), "01 " + std::string(20'997, 'b'));
}

TEST_F(Archives, OfFoldersGoLastNameFirstUpToTheCap) {
    for (const char* name : {"one/a", "one/b/inner", "one/c", "one/c.meta", "two/d"}) {
        WriteAtomically(folder / "source/" + name, name);
    }
    const std::vector<std::string> folders = {folder / "source/one/", folder / "source/two"};
    // A cap of 0 means no limit. The folders keep their given order while the names within them
    // descend, and the .meta file is left out. The cap of 1 below counts over all folders
    // together, so two/d is gone.
    ZipHelper::CreateZip(folders, folder / "source", archive, 0);
    EXPECT_THAT(Names(), ElementsAre("one/c", "one/b/inner", "one/a", "two/d"));
    ZipHelper::CreateZip(folders, folder / "source/", archive, 1);
    EXPECT_THAT(Names(), ElementsAre("one/c"));
    EXPECT_THROW(ZipHelper::CreateZip(folder / "missing", "", archive), IOException);
}

TEST_F(Archives, OfTheLogAreReadByInfoZip) {
    Log::Warn("记录 one");
    ZipHelper::ZipLogFolder(archive, 2);
    // The entry name is the log's path with as many leading characters cut off as LogFileName()
    // has.
    EXPECT_THAT(Names(), ElementsAre(LogStorage::CurrentFilePath().substr(LogStorage::LogFileName().size())));
    ZipHelper::ZipLogFolder(archive, 0);
    EXPECT_THAT(RunProgram({"unzip", "-p", archive}), HasSubstr("记录 one"));
    // It holds what the log holds, which is the owner's alone.
    struct stat info{};
    ASSERT_EQ(stat(archive.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(Archives, InGzipAreReadByGzip) {
    WriteAtomically(folder / "text.gz", *ZipHelper::GZipCompressString("中文 text"));
    EXPECT_EQ(RunProgram({"gzip", "-dc", folder / "text.gz"}), "中文 text");
    EXPECT_EQ(ZipHelper::GZipDecompressString(ReadFile(folder / "text.gz")), "中文 text");
    // Empty text compresses to no value rather than to an empty gzip stream, so a caller has to
    // check before dereferencing. Decompressing no bytes gives an empty string.
    EXPECT_EQ(ZipHelper::GZipCompressString(""), std::nullopt);
    EXPECT_EQ(ZipHelper::GZipDecompressString({}), "");
}

}  // namespace
}  // namespace qz
