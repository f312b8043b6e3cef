#include <random>

#include "client/patch/BinaryPatchUtility.h"
#include "client/patch/PatchDelegate.h"
#include "frame/core/io/FileUtils.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Zip.h"
#include "runtime/text/Text.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameworkTest.h"

namespace qz {
namespace {

using testing::ElementsAre;

class Patching : public test::FrameworkTest {
protected:
    static void Peer(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"/usr/bin/python3", QZ_SOURCE_DIR "/tests/client/patch/patch_peer.py"});
        test::RunProgram(arguments);
    }

    void Prepare(ByteView oldData, ByteView newData) {
        WriteAtomically(oldPath, oldData);
        File output(patchPath, File::Mode::Create);
        BinaryPatchUtility::Create(oldData, newData, output);
    }

    Bytes Apply(bool copyZipComment = false) {
        File output(newPath, File::Mode::Create);
        openings = 0;
        const auto open = [&] {
            ++openings;
            return File(patchPath, File::Mode::Read);
        };
        BinaryPatchUtility::Apply(File(oldPath, File::Mode::Read), open, output, copyZipComment);
        return ReadFile(newPath);
    }

    std::string oldPath = folder / "old";
    std::string newPath = folder / "new";
    std::string patchPath = folder / "patch";
    /// Of the patch, by the last Apply.
    int openings = 0;
};

TEST_F(Patching, EachSideAppliesWhatTheOtherMakes) {
    std::mt19937 random(1);
    Bytes noise(6000);
    std::ranges::generate(noise, random);
    Bytes edited = noise;
    std::rotate(edited.begin() + 500, edited.begin() + 3000, edited.begin() + 5000);
    for (int i = 0; i < 40; ++i) ++edited[random() % edited.size()];
    edited.insert(edited.begin() + 1000, 300, 'x');

    const std::pair<Bytes, Bytes> cases[] = {{noise, edited}, {edited, noise}, {noise, noise},
                                             {{}, noise},     {noise, {}},     {Bytes(300), Bytes(500)}};
    for (const auto& [before, after] : cases) {
        Prepare(before, after);
        EXPECT_EQ(Apply(), after);
        EXPECT_EQ(openings, 4);
        Peer({"apply", oldPath, patchPath, newPath});
        EXPECT_EQ(ReadFile(newPath), after);
        Peer({"make", oldPath, newPath, patchPath});
        EXPECT_EQ(Apply(), after);
    }
}

TEST_F(Patching, HostilePatchesAreRefused) {
    WriteAtomically(oldPath, "\1\1");
    const auto craft = [&](const std::string& description) {
        std::vector<std::string> arguments = Split(description, " ");
        arguments.insert(arguments.begin(), {"craft", patchPath});
        Peer(arguments);
    };
    craft("5 aaaa x 4 1 0");
    EXPECT_EQ(Apply(), ToBytes("bbaax"));

    for (const char* corrupt : {"4 aaaa x 5 0 0", "4 aaaa x -1 0 0", "4 aaaa x 1 -1 0", "4 aaaa x 1 0 -2 3 0 0",
                                "4 aaaa x 1 0 9223372036854775807 3 0 0", "2147483648 a x 1 0 0", "-1 a x"}) {
        craft(corrupt);
        EXPECT_THAT([&] { Apply(); }, testing::ThrowsMessage<InvalidOperationException>("Corrupt patch.")) << corrupt;
    }
    for (const char* cut : {"4 aa x 4 0 0", "4 aa x 0 4 0", "4 aa x 1 0 0"}) {
        craft(cut);
        EXPECT_THROW(Apply(), EndOfStreamException) << cut;
    }
    File(patchPath, File::Mode::Update).Resize(40);
    EXPECT_THROW(Apply(), InvalidOperationException);
}

TEST_F(Patching, AnArchiveIsPatchedWithoutItsCommentAndGetsItBack) {
    const auto archive = [&](std::string_view content) {
        ZipWriter writer(newPath);
        writer.Add("entry", AsBytes(content), {});
        writer.Finish();
        return ReadFile(newPath);
    };
    const Bytes plain = archive("second");
    Prepare(archive("first"), plain);
    File installed(oldPath, File::Mode::Update);
    BinaryPatchUtility::SetComment(installed, Bytes(300, 'c'));
    BinaryPatchUtility::SetComment(installed, Bytes(65536));
    EXPECT_EQ(TakeLogs("Comment Size Overflow"), 1);

    EXPECT_EQ(Apply(true).size(), plain.size() + 300);
    EXPECT_EQ(BinaryPatchUtility::GetComment(File(newPath, File::Mode::Read)), Bytes(300, 'c'));
    EXPECT_EQ(PatchDelegate::GetModifiedCRC(newPath), Crc32(plain));
    WriteAtomically(newPath, "x");
    EXPECT_EQ(PatchDelegate::GetModifiedCRC(newPath), Crc32(Bytes(1)));
}

TEST_F(Patching, TheDriverReportsEveryFailureAndSuccessOnlyOnce) {
    Prepare(AsBytes("the old text"), AsBytes("the new text"));
    Apply();
    const std::string oldCrc = FileUtils::getCRCString(oldPath);
    const std::string newCrc = FileUtils::getCRCString(newPath);
    const auto results = [&](std::string from, std::string to, std::string fromCrc, std::string toCrc) {
        std::vector<int> codes;
        using List = PatchDelegate::Paths;
        PatchDelegate::delegate_PatchFiles(
            List{from}, List{to}, List{patchPath}, List{fromCrc}, List{toCrc}, [&](int code) { codes.push_back(code); },
            nullptr, false);
        EXPECT_TRUE(StepUntil([&] { return !codes.empty(); }));
        Step(2);
        return codes;
    };
    EXPECT_THAT(results(oldPath, folder / "made", oldCrc, newCrc), ElementsAre(0));
    EXPECT_EQ(ReadTextFile(folder / "made"), "the new text");
    EXPECT_THAT(results(oldPath, newPath, newCrc, newCrc), ElementsAre(3));
    EXPECT_THAT(results(folder / "missing", newPath, "00000000", newCrc), ElementsAre(3));
    EXPECT_THAT(results(oldPath, newPath, oldCrc, oldCrc), ElementsAre(4));
    EXPECT_THAT(results(oldPath, folder / "no/folder", oldCrc, "00000000"), ElementsAre(4));
    EXPECT_EQ(TakeLogs("no/folder"), 1);
}

}  // namespace
}  // namespace qz
