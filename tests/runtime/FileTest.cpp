/*
 * Checks path confinement, atomic writes, digests, compression and zip archives, using real files
 * in temporary folders where files matter. The tests pair a round trip or a known answer with bad
 * input that has to raise a particular exception, such as data cut short or with one bit flipped.
 * Large inputs come from fixed formulas, so a failure can be repeated.
 */
#include "runtime/io/File.h"

#include <gmock/gmock.h>

#include "runtime/io/Compression.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"
#include "runtime/io/Zip.h"
#include "tests/support/TempFolder.h"

namespace qz {
namespace {

using testing::ElementsAre;

TEST(ConfinePath, KeepsOutsidePathsBelowTheRoot) {
    // A backslash separates like a slash, b and the .. after it cancel out, and ..c is an ordinary
    // name: a/b/../..c becomes a/..c.
    EXPECT_EQ(ConfinePath("/r/", "a\\b/../..c"), "/r/a/..c");
    // Refused are paths that come out at the root itself, paths that leave it even if they return
    // (../r/x) or land in a sibling with the same prefix (/r2), absolute and drive paths, and an
    // embedded NUL. The last needs its length given, or the view would end at the NUL.
    const std::string_view escaping[] = {"",      ".",      "a/..", "../r/x", "a/../../r2/x",
                                         "..\\x", "/etc/x", "\\x",  "C:\\x",  {"a\0b", 3}};
    for (std::string_view path : escaping) EXPECT_THROW(ConfinePath("/r", path), ArgumentException) << path;
}

TEST(AtomicFile, ReplacesWholeOrNotAtAll) {
    const test::TempFolder folder;
    const std::string path = folder / "new/file";
    WriteAtomically(path, "the first, longer text");
    // The temporary is destroyed at the end of the statement with nothing having committed it, so
    // its text must not reach the path.
    AtomicFile(path).Content().Write(AsBytes("abandoned"));
    EXPECT_EQ(ReadTextFile(path), "the first, longer text");
    // Shorter than the first text, so a tail left by overwriting in place would show.
    WriteAtomically(path, "second");
    EXPECT_EQ(ReadTextFile(path), "second");
    EXPECT_THROW(CopyFile(folder / "missing", path), FileNotFoundException);
    // Finding this one file shows that neither the abandoned write nor the failed copy left a
    // temporary behind.
    EXPECT_THAT(ListFiles(folder.Path(), Listing::Recursive), ElementsAre(path));
}

TEST(Digest, MatchesThePublishedVectors) {
    // The second argument is the CRC so far, so the two calls together give the CRC of 123456789.
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32(AsBytes("12345"))), 0xCBF43926);
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToBase64(AsBytes("foob")), "Zm9vYg==");
    EXPECT_EQ(FromBase64("Zm9v\nYg=="), ToBytes("foob"));
    for (const char* bad : {"Zm9", "Zm=v", "Z!9v"}) EXPECT_THROW(FromBase64(bad), FormatException) << bad;
}

// A large file's CRC is taken in pieces on several threads and joined; it must not differ from one taken in a row.
TEST(Digest, OfALargeFileIsTheOneOfItsBytesInARow) {
    const test::TempFolder folder;
    constexpr std::size_t kPiece = 16 << 20;
    Bytes bytes(3 * kPiece + 12345);
    std::uint32_t state = 1;
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>((state = state * 1664525 + 1013904223) >> 24);
    // The sizes lie on and around the piece boundaries: nothing, one byte short, exactly one
    // piece, one byte past two, and three with a tail.
    for (const std::size_t size : {std::size_t{0}, kPiece - 1, kPiece, 2 * kPiece + 1, bytes.size()}) {
        const std::string path = folder / std::to_string(size);
        const ByteView content = ByteView(bytes).first(size);
        WriteAtomically(path, content);
        EXPECT_EQ(Crc32(File(path, File::Mode::Read)), Crc32(content)) << size;
    }
}

TEST(Compression, ReadsBackAndReportsDataThatIsCutOrDamaged) {
    Bytes plain(300'000);
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * i >> 7);
    const auto bunzip = [&](ByteView packed) {
        // Hands over at most 100 bytes at a time, so the decoder has to carry its state across
        // many refills. A size of 0 tells it that the input has ended.
        Bzip2Reader reader([&](std::span<std::uint8_t> buffer) {
            const std::size_t size = std::min<std::size_t>(packed.size(), 100);
            std::ranges::copy(packed.first(size), buffer.begin());
            packed = packed.subspan(size);
            return size;
        });
        // One byte more than expected, so that surplus output would show in the comparison.
        Bytes result(plain.size() + 1);
        result.resize(reader.Read(result));
        return result;
    };
    const std::pair<Bytes, std::function<Bytes(ByteView)>> formats[] = {{Gzip(plain), Gunzip}, {Bzip2(plain), bunzip}};
    for (auto [packed, unpack] : formats) {
        EXPECT_EQ(unpack(packed), plain);
        EXPECT_THROW(unpack(ByteView(packed).first(packed.size() / 2)), EndOfStreamException);
        // In gzip this byte belongs to the checksum, which stands before the four length bytes at
        // the end. In bzip2 it falls in the marker that closes the stream.
        packed[packed.size() - 6] ^= 1;
        EXPECT_THROW(unpack(packed), InvalidDataException);
    }
}

// minizip as the distribution builds it marks an entry encrypted and leaves it plain, which no reader can open; so
// the writer offers no password.
template <typename Options>
constexpr bool kTakesAPassword = requires(Options options) { options.password; };
// The constant is a template because a missing member makes a requires expression false only when
// the type is dependent; otherwise it is a compile error.
static_assert(!kTakesAPassword<ZipWriter::Options>);

TEST(Zip, IsReproducibleAndVerifiesWhatItReads) {
    const test::TempFolder folder;
    const auto write = [&](const std::string& name) {
        ZipWriter writer(folder / name);
        writer.Add("目录/stored", AsBytes("stored text"), {.level = 0});
        writer.Add("packed", Bytes(500'000, 7), {});
        writer.Finish();
        return ReadFile(folder / name);
    };
    Bytes archive = write("a.zip");
    EXPECT_EQ(write("b.zip"), archive);

    const ZipReader reader(folder / "a.zip");
    // Replaces the file under the open reader, which must go on serving the archive that it
    // opened.
    WriteAtomically(folder / "a.zip", "replaced");
    ASSERT_EQ(reader.Entries().size(), 2u);
    EXPECT_EQ(reader.Entries()[0].name, "目录/stored");
    EXPECT_EQ(reader.Read(reader.Entries()[1]), Bytes(500'000, 7));

    // Level 0 stores the entry as it is, so its text can be found in the archive. The flipped bit
    // leaves the directory intact: opening succeeds, and reading the entry fails.
    archive[AsText(archive).find("stored text")] ^= 1;
    const ZipReader damaged(archive);
    EXPECT_THROW(damaged.Read(damaged.Entries()[0]), InvalidDataException);
    // Cuts into the directory's closing record, without which the archive cannot even be opened.
    archive.resize(archive.size() - 30);
    EXPECT_THROW(ZipReader{archive}, InvalidDataException);
}

}  // namespace
}  // namespace qz
