/*
 * Checks file handling against real files and JSON loading against a local HTTP server. The Files
 * tests write with one call, read back with another and compare what is on disk, along with the
 * log lines that the non-throwing calls leave on failure. The JsonLoading fixture passes one
 * callback to the loaders; it stores the parsed tree as text, and Answer steps the frames until
 * that arrives and clears it for the next load. The cache tests depend on the order of their
 * requests, as a document once cached keeps the server from being asked.
 */
#include "frame/core/io/FileUtils.h"

#include <filesystem>

#include "engine/platform/MainThread.h"
#include "frame/core/io/CRC.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/HttpServer.h"

namespace qz {
namespace {

using ::testing::ElementsAre;

using Files = test::EngineTest;

TEST_F(Files, HaveChecksumsWholeAndInWindows) {
    const std::string path = folder / "file";
    // A missing file has the checksum zero and does not throw.
    EXPECT_EQ(FileUtils::getCRCString(path), "00000000");
    WriteAtomically(path, "abc");
    EXPECT_EQ(FileUtils::getCRCString(path), "352441C2");
    EXPECT_EQ(FileUtils::getMD5(path), "900150983CD24FB0D6963F7D28E17F72");

    Bytes content(200'000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * i >> 5);
    WriteAtomically(path, content);
    // The columns are the offset and length asked for, then the start and count really read. A
    // negative offset becomes 0, a length past the end is cut (199,999 with 9 leaves 1 byte), and
    // an offset at the end or a negative length reads nothing.
    const std::tuple<std::int64_t, std::int64_t, int, int> windows[] = {{-5, INT64_MAX, 0, 200'000},
                                                                        {7, 140'000, 7, 140'000},
                                                                        {199'999, 9, 199'999, 1},
                                                                        {200'000, 9, 0, 0},
                                                                        {3, -1, 0, 0}};
    for (const auto& [offset, length, start, count] : windows) {
        // The checksum of no bytes is 0, so starting from 1 shows that empty windows set the value
        // too.
        std::uint32_t crc = 1;
        EXPECT_EQ(FileUtils::TryGetCRC(path, crc, offset, length), count);
        EXPECT_EQ(crc, CRC::CalculateDigest(content, start, count));
    }
    CRC pieces;
    pieces.Update(content, 0, 5);
    pieces.Update(content, 5, 199'995);
    EXPECT_EQ(pieces.GetDigest(), FileUtils::getCRC(path));
    // 6 + 199,995 is one byte more than the content holds.
    EXPECT_THROW(pieces.Update(content, 6, 199'995), ArgumentOutOfRangeException);
}

TEST_F(Files, AreReplacedWholeAndSurviveAFailedCopy) {
    const std::string path = folder / "new/file";
    EXPECT_TRUE(FileUtils::SaveFile(path, AsBytes("a long text")));
    FileUtils::WriteAllBytes(path, AsBytes("short"));
    // Copying a file onto itself must neither empty it nor log, and a missing source must leave
    // the target as it was. Only the latter gives the one log line.
    FileUtils::copyFileFromDirectory(path, path);
    FileUtils::copyFileFromDirectory(folder / "missing", path);
    EXPECT_EQ(TakeLogs("FileUtil copyFileFromDirectory error :"), 1);
    EXPECT_EQ(FileUtils::getString(path), "short");
    EXPECT_FALSE(FileUtils::SaveFile(folder / "new", AsBytes("a folder is in the way")));
    EXPECT_EQ(TakeLogs("【SaveFile】ERROR"), 1);

    FileUtils::FsWriteAllLine(path, {"a", "", "b"});
    EXPECT_THAT(FileUtils::readStringsFromFile(path), ElementsAre("a", "", "b"));
    // Saving no content deletes the file and counts as success. From here on the readers meet a
    // missing file: the length is -1, the data has no value and the lines are empty, while Move
    // throws.
    EXPECT_TRUE(FileUtils::SaveFile(path, std::nullopt));
    EXPECT_EQ(FileUtils::getFileLength(path), -1);
    EXPECT_EQ(FileUtils::getDataFromFile(path), std::nullopt);
    EXPECT_THAT(FileUtils::readStringsFromFile(path), ElementsAre());
    EXPECT_THROW(FileUtils::Move(path, folder / "moved"), FileNotFoundException);
}

TEST_F(Files, OfARemoveListGoOnlyBelowTheRootAndBeforeANul) {
    for (const char* name : {"root/a", "root/sub/b", "root/late", "outside"}) WriteAtomically(folder / name, "x");
    // The carriage return is cut from the first name, and the empty line must not remove the root
    // itself. Neither the parent path nor the absolute one may reach the file outside. The NUL is
    // added as a character, because inside the literal it would end the string; it ends the list,
    // so late survives.
    WriteAtomically(folder / "remove.txt",
                    "a\r\n\n../outside\n" + folder / "outside" + "\nmissing\nsub\nsub/b\n" + '\0' + "\nlate");
    FileUtils::removeFileList(folder / "remove.txt", folder / "root");
    EXPECT_THAT(ListFiles(folder / "root", Listing::Recursive), ElementsAre(folder / "root/late"));
    EXPECT_TRUE(FileExists(folder / "outside"));
}

TEST_F(Files, HoldIntegersAndTextsInTheBinaryFormat) {
    const std::string path = folder / "binary", text(300, 't');
    const auto writer = FileUtils::CreateBinaryWriter(FileUtils::FileOpen(path, FileMode::Create, FileAccess::Write));
    FileUtils::BwWrite(writer, -2);
    FileUtils::BwWrite(writer, text);
    FileUtils::BwWrite(writer, 0x7fffffff);
    FileUtils::BinaryWriterClose(writer);
    FileUtils::BwWrite(writer, 1);
    // Integers are four bytes, low byte first. The text has its length in front, seven bits to a
    // byte with the high bit set while more follow: 300 = 2 * 128 + 44 gives AC 02. The write
    // after closing adds nothing.
    EXPECT_EQ(AsText(ReadFile(path)), "\xFE\xFF\xFF\xFF\xAC\x02" + text + "\xFF\xFF\xFF\x7F");

    const auto reader = FileUtils::CreateBinaryReader(FileUtils::FileOpen(path, FileMode::Open, FileAccess::Read));
    EXPECT_EQ(FileUtils::BrReadInt32(reader), -2);
    EXPECT_EQ(FileUtils::BrReadString(reader), text);
    // Read as a length, the bytes FF FF FF 7F mean 268,435,455, far more than the file holds, so
    // no text comes back. The integer read after it fails as well and gives -1.
    EXPECT_EQ(FileUtils::BrReadString(reader), std::nullopt);
    EXPECT_EQ(FileUtils::BrReadInt32(reader), -1);
    // CreateNew refuses a file that exists, and the reader made from the failed open is null. Both
    // steps log, which accounts for two of the headings below.
    EXPECT_EQ(FileUtils::CreateBinaryReader(FileUtils::FileOpen(path, FileMode::CreateNew, FileAccess::Write)),
              nullptr);
    for (const char* heading :
         {"BwWriteInt32:", "BrReadString:", "BrReadInt32:", "FileOpen:", "CreateBinaryReader f"}) {
        EXPECT_EQ(TakeLogs(std::string("FileUtil ") + heading), 1) << heading;
    }
}

TEST_F(Files, HaveNormalPathsAndKnowTheFreeSpace) {
    // Backslashes become slashes and doubled slashes shrink to one, except those that belong to
    // the scheme.
    EXPECT_EQ(FileUtils::fixedPath(R"(a\b//c)"), "a/b/c");
    EXPECT_EQ(FileUtils::fixedPath("http://a//b"), "http://a/b");
    EXPECT_EQ(FileUtils::fixedPath("file:///x"), "file:///x");
    const auto available = static_cast<double>(std::filesystem::space(folder.Path()).available);
    // The margin of a quarter allows for other programs using the disk between the two
    // measurements.
    EXPECT_NEAR(static_cast<double>(FileUtils::GetAvailableSpace()), available, available / 4);
    // ED announces a sequence of three bytes, but the exclamation mark cannot continue it. Only
    // the broken byte is replaced and the mark is kept.
    EXPECT_EQ(CodingUtils::ConvertToUTF8("中\xED!"), "中\uFFFD!");
}

TEST(Scrambler, XorsThenSwapsPairsBehindTheHeader) {
    Bytes message = {9, 9, 0, 1, 2, 3, 4};
    // The two header bytes stay. The other five are XORed with the key from its first letter on, a
    // b c a b, and then swapped in pairs; the odd last byte keeps its place.
    EXPECT_THAT(FileUtils::encrypt(message, "abc", 2, 5), ElementsAre(9, 9, 'b' ^ 1, 'a', 'a' ^ 3, 'c' ^ 2, 'b' ^ 4));
    EXPECT_THROW(FileUtils::decrypt(message, "", 7), ArgumentException);
    // The length for decrypt includes the header, so 8 is one more than the message has. Both
    // refused calls must leave the bytes alone, since the message was encrypted in place and the
    // last call still has to restore it.
    EXPECT_THROW(FileUtils::decrypt(message, "abc", 8), ArgumentOutOfRangeException);
    EXPECT_THAT(FileUtils::decrypt(message, "abc", 7), ElementsAre(9, 9, 0, 1, 2, 3, 4));
}

class JsonLoading : public test::FrameworkTest {
protected:
    std::string Answer() {
        // An answer must not come before the frames are stepped, not even from the cache, so a
        // callback made inside the loading call fails here.
        EXPECT_FALSE(answer);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }, 0.005));
        return std::exchange(answer, {}).value_or("");
    }
    std::string Cached(bool isZip = false) {
        FileUtils::loadJsonFromHttpOrCache(server.Url(), folder / "cache/doc", callback, isZip);
        return Answer();
    }

    test::HttpServer server;
    std::optional<std::string> answer;
    const FileUtils::JsonCallback callback = [this](const Json& tree) {
        EXPECT_TRUE(engine::MainThread::IsCurrent());
        answer = tree.Dump();
    };
};

TEST_F(JsonLoading, CachesOnlyWhatParses) {
    // The first reply does not parse and is not cached, so the second load asks again and gets
    // [1]. The third load is served from the cache, which leaves [2] unused until the cached file
    // is gone.
    server.ServeInTurn("/", {{.body = "<html>"}, {.body = "[1]"}, {.body = "[2]"}});
    EXPECT_EQ(Cached(), "null");
    EXPECT_EQ(Cached(), "[1]");
    EXPECT_EQ(Cached(), "[1]");
    // A damaged cache file answers null once and is not used again: the next load fetches [2] from
    // the server.
    WriteAtomically(ListFiles(folder / "cache").at(0), "damaged");
    EXPECT_EQ(Cached(), "null");
    EXPECT_EQ(Cached(), "[2]");
    EXPECT_EQ(TakeLogs("loadJsonFromHttpAnsyn GetJsonFromFile:"), 1);
    EXPECT_EQ(TakeLogs("LoadJsonFromFileAnsyn GetJsonFromFile:"), 1);
}

TEST_F(JsonLoading, UnpacksAZippedDocumentIntoTheCache) {
    ZipWriter zip(folder / "doc.zip");
    zip.Add("doc", AsBytes("[3]"), {});
    zip.Finish();
    server.Serve("/", {.body = std::string(AsText(ReadFile(folder / "doc.zip")))});
    EXPECT_EQ(Cached(true), "[3]");
    // The first load left the unpacked document in the cache, so the server sees a single request.
    EXPECT_EQ(Cached(true), "[3]");
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(JsonLoading, NeedsNoFileAndAnswersNullOnEveryFailure) {
    server.Serve("/good", {.body = "[4]"});
    server.Serve("/bad", {.body = "{"});
    for (const auto& [path, expected] : {std::pair{"/good", "[4]"}, {"/bad", "null"}, {"/missing", "null"}}) {
        // Empty strings for the paths mean that the document is parsed without being saved.
        FileUtils::loadJsonFromHttpAnsyn(server.Url(path), "", "", callback);
        EXPECT_EQ(Answer(), expected);
        FileUtils::GetJsonFromWebRequest(server.Url(path), callback);
        EXPECT_EQ(Answer(), expected);
    }
    FileUtils::LoadJsonFromFileAnsyn(folder / "missing", callback);
    EXPECT_EQ(Answer(), "null");
    EXPECT_EQ(TakeLogs("GetJsonFromFile:"), 2);
    EXPECT_EQ(TakeLogs("[CallActionWithTryCatch]"), 1);
}

}  // namespace
}  // namespace qz
