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
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = i >= 64 && i % 16 >= 8 ? bytes[i - 64] : static_cast<std::uint8_t>(random());
    return bytes;
}

QZ_BENCHMARK(ZipExtraction) {
    const test::Sandbox sandbox;
    const std::string archive = sandbox.folder / "package.zip";
    std::mt19937 random;
    ZipWriter zip(archive);
    for (int i = 0; i < 2000; ++i)
        zip.Add(Format("folder{0}/file{1}", i % 20, i), Resource(105'000, random), {.level = 1});
    zip.Finish();

    int run = 0;
    const auto freshFolder = [&] { return sandbox.folder / Format("out{0}", ++run); };
    const double ours = BestSeconds(3, [&] {
        if (!FileUtils::ExtractZipFile(archive, freshFolder())) throw IOException("The extraction failed");
    });
    const double peer = BestSeconds(3, [&] { test::RunProgram({"unzip", "-q", archive, "-d", freshFolder()}); });
    Note("unzip, which flushes nothing", peer, "s");
    AtMost("extracting and flushing 2,000 files of 200 MiB in all", ours, peer, "s");
}

QZ_BENCHMARK(FileCrc) {
    constexpr int kMiB = 128;
    const test::Sandbox sandbox;
    const std::string path = sandbox.folder / "file";
    std::mt19937 random;
    WriteAtomically(path, Resource(kMiB << 20, random));

    const double ours = BestSeconds(5, [&] { benchmark::DoNotOptimize(FileUtils::getCRC(path)); });
    const double peer = BestSeconds(5, [&] {
        File file(path, File::Mode::Read);
        Bytes block(65536);
        uLong crc = 0;
        while (const std::size_t size = file.Read(block)) crc = crc32_z(crc, block.data(), size);
        benchmark::DoNotOptimize(crc);
    });
    Note("zlib over reads of 64 KiB", kMiB / peer, "MiB/s");
    AtLeast("a file's CRC", kMiB / ours, 0.8 * kMiB / peer, "MiB/s");
}

}  // namespace
}  // namespace qz::bench
