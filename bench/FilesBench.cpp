/*
 * Times zip extraction against three command-line tools, and the CRC of a file against zlib. The
 * extractions take turns, each after an untimed clean-up, because files left by one would
 * otherwise slow down the next. Both inputs come from the same generator of half-repeating bytes.
 */
#include <unistd.h>
#include <zlib.h>

#include <random>

#include "bench/Bars.h"
#include "frame/core/io/FileUtils.h"
#include "runtime/text/Format.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

namespace qz::bench {
namespace {

/// Compresses to about half, as game resources do.
Bytes Resource(std::size_t size, std::mt19937& random) {
    // The first 64 bytes are random. After them, the second half of each block of 16 repeats what
    // stood 64 bytes earlier: byte 72 copies byte 8, while bytes 64 to 71 are random again.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i >= 64 && i % 16 >= 8 ? bytes[i - 64] : static_cast<std::uint8_t>(random());
    return bytes;
}

/// Has the disk write out what earlier runs left in memory, so that no run waits for another's files.
void SettleDisk(const std::string& folder) {
    // Opened only to name the file system; syncfs writes out everything pending on it, not just
    // this folder.
    const File handle(folder, File::Mode::Read);
    if (syncfs(handle.Descriptor()) != 0) throw IOException("Cannot flush the file system of " + folder);
}

QZ_BENCHMARK(ZipExtraction) {
    const test::Sandbox sandbox;
    const std::string archive = sandbox.folder / "package.zip";
    // Default-seeded, so the archive gets the same contents in each run of the benchmark.
    std::mt19937 random;
    ZipWriter zip(archive);
    // 2,000 files of 105,000 bytes make 210,000,000 bytes, about 200 MiB, with 100 files in each
    // of 20 folders.
    for (int i = 0; i < 2000; ++i)
        zip.Add(Format("folder{0}/file{1}", i % 20, i), Resource(105'000, random), {.level = 1});
    zip.Finish();

    // Each run extracts into a fresh folder, on a settled disk from which the runs before it have been removed.
    const std::string outputs = sandbox.folder / "out";
    int run = 0;
    const auto freshFolder = [&] {
        const std::string folder = outputs + "/" + std::to_string(++run);
        // The settling step removes `out` itself, so both levels have to be made here. This
        // happens inside the timed work, alike for each tool.
        CreateFolder(folder);
        return folder;
    };
    const auto settle = [&] {
        // Before the first extraction there is no `out` yet, so this call also meets a missing
        // folder.
        RemoveFolder(outputs);
        SettleDisk(sandbox.folder.Path());
    };
    NoteLoad("before");
    const std::vector<double> times = BestSecondsInTurns(
        5,
        {[&] {
             if (!FileUtils::ExtractZipFile(archive, freshFolder())) throw IOException("The extraction failed");
         },
         [&] { test::RunProgram({"unzip", "-q", archive, "-d", freshFolder()}); },
         [&] { test::RunProgram({"7z", "x", "-y", "-bso0", "-bsp0", "-o" + freshFolder(), archive}); },
         [&] { test::RunProgram({"bsdtar", "-xf", archive, "-C", freshFolder()}); }},
        settle);
    NoteLoad("after");
    const double ours = times[0];
    Note("extracting 2,000 files of 200 MiB in all, every one flushed to the disk", ours, "s");
    Note("unzip, which flushes nothing", times[1], "s");
    Note("7z, which flushes nothing", times[2], "s");
    Note("bsdtar, which flushes nothing", times[3], "s");
    AtMost("that against bsdtar", ours / times[3], 1, "times");
    AtMost("that against unzip", ours / times[1], 0.6, "times");
}

QZ_BENCHMARK(FileCrc) {
    constexpr int kMiB = 128;
    const test::Sandbox sandbox;
    const std::string path = sandbox.folder / "file";
    std::mt19937 random;
    WriteAtomically(path, Resource(kMiB << 20, random));

    // The CRC is otherwise unused; DoNotOptimize keeps the compiler from dropping the work.
    const double ours = BestSeconds(5, [&] { benchmark::DoNotOptimize(FileUtils::getCRC(path)); });
    const double peer = BestSeconds(5, [&] {
        File file(path, File::Mode::Read);
        Bytes block(65536);
        uLong crc = 0;
        while (const std::size_t size = file.Read(block)) crc = crc32_z(crc, block.data(), size);
        benchmark::DoNotOptimize(crc);
    });
    Note("zlib over reads of 64 KiB", kMiB / peer, "MiB/s");
    // The bar follows the machine: if zlib needs 0.05 s for the 128 MiB, it reaches 2,560 MiB/s
    // and the bar is 2,048.
    AtLeast("a file's CRC", kMiB / ours, 0.8 * kMiB / peer, "MiB/s");
}

}  // namespace
}  // namespace qz::bench
