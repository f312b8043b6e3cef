/*
 * Checks how a download is cut into fragments, and when the saved table of those fragments may be
 * used to go on with it. No server takes part: sizes go straight into the table, speed is measured
 * on a stepped clock, and the table file is rewritten by hand. The resume test saves one sound
 * table and then damages copies of it, one word at a time.
 */
#include "frame/net/download/FlagmentManager.h"

#include <gmock/gmock.h>

#include "frame/net/download/DownloadFiles.h"
#include "frame/net/download/HttpDownloadService.h"
#include "runtime/Clock.h"
#include "runtime/io/File.h"
#include "tests/support/TempFolder.h"

namespace qz {
namespace {

using Words = std::vector<std::int32_t>;

std::string_view TextOf(const Words& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * 4};
}

TEST(FlagmentManager, SplitsAFileAndItsWorkersBySize) {
    constexpr int kMiB = 1 << 20;
    // Fragments grow with the file: 3 MiB gives 6 of 512 KiB, 50 MiB gives 12 of 4 MiB and a last
    // one of 2 MiB, and the largest size here gives 255 of 8 MiB and a shorter last one.
    const struct {
        int size, count, lastSize;
    } cases[] = {{300 << 10, 1, 300 << 10}, {3 * kMiB, 6, kMiB / 2},   {4 * kMiB + 1, 5, 1},
                 {40 * kMiB, 20, 2 * kMiB}, {50 * kMiB, 13, 2 * kMiB}, {2147432446, 256, 8337406}};
    for (const auto& [size, count, lastSize] : cases) {
        const FlagmentManager table(size, HttpDownloadService::FlagmentSizeFor(size));
        ASSERT_EQ(table.getFlagmentCount(), count) << size;
        EXPECT_EQ(table.getFlagmentAt(count - 1)->getFlagmentSize(), lastSize);
        EXPECT_EQ(table.getTotalSize(), size);
        EXPECT_FALSE(table.getFlagmentAt(count));
    }
    // Asking for 0 threads derives the number from the fragments: 9 give 3, and 2 give 1. A number
    // asked for is capped at 8 and at the number of fragments.
    for (const auto& [asked, fragments, threads] :
         {std::array{5, 6, 5}, {5, 1, 1}, {12, 20, 8}, {0, 9, 3}, {0, 2, 1}, {0, 256, 8}}) {
        EXPECT_EQ(HttpDownloadService::ThreadCountFor(asked, fragments), threads);
    }
}

TEST(FlagmentManager, MeasuresTheSpeedAtMostOnceASecond) {
    Clock::StartStepping(DateTime(2024, 1, 1));
    FlagmentManager table(1 << 20, 1 << 20);
    table.getFlagmentAt(0)->addDownloadCount(5000);
    EXPECT_EQ(table.getNetworkSpeed(), 0);
    table.getFlagmentAt(0)->addDownloadCount(101 * 1024);
    Clock::Advance(0.5);
    EXPECT_EQ(table.getNetworkSpeed(), 0);
    Clock::Advance(1.5);
    // 101 KiB arrived in the 2 s since the first call, so 50.5 is cut to 50. Had the 5000 bytes
    // from before that call counted too, it would be 52.
    EXPECT_EQ(table.getNetworkSpeed(), 50);
}

TEST(DownloadFiles, ResumeOnlyFromASoundTableOfThisUrlAndFile) {
    const test::TempFolder folder;
    const DownloadFiles files("123456789", folder / "file");
    const auto table = files.StartAfresh(100, 60);
    table->getFlagmentAt(1)->addDownloadCount(7);
    files.Save(*table);
    // Version, checksum of the URL and number of fragments, then five words for each fragment:
    // index, size, first byte, last byte, bytes done.
    const Words sound = {2, static_cast<int>(0xCBF43926), 2, 0, 60, 0, 59, 0, 1, 40, 60, 99, 7};
    EXPECT_EQ(AsText(ReadFile(files.cfgPath)), TextOf(sound));
    EXPECT_FALSE(files.Resume(101));

    // Starts from the sound words each time, so the one changed word alone decides the result. A
    // size of 0 leaves the file's size uncompared.
    const auto resumesWith = [&](int word, int value) {
        Words words = sound;
        words[word] = value;
        WriteAtomically(files.cfgPath, TextOf(words));
        return files.Resume(0) != nullptr;
    };
    for (const auto& [word, value] : {std::pair{1, 5},
                                      {2, 0},
                                      {2, -1},
                                      {2, 1},
                                      {2, 1 << 30},
                                      {4, 0},
                                      {5, 1},
                                      {7, -1},
                                      {7, 61},
                                      {9, 0x7fffffff},
                                      {10, 59},
                                      {11, 100}}) {
        EXPECT_FALSE(resumesWith(word, value)) << word << " = " << value;
    }
    EXPECT_TRUE(resumesWith(0, 77)) << "The version is not checked";
    EXPECT_EQ(files.Resume(100)->getDownloadedCount(), 7);
    File(files.tempPath, File::Mode::Update).Resize(99);
    EXPECT_FALSE(files.Resume(100));
}

}  // namespace
}  // namespace qz
