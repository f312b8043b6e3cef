/*
 * Checks the size of a binary patch and the speed and memory of applying one. PatchSize makes a
 * patch from 16 MiB of noise and a changed copy of it. PatchApplication builds a patch of 256 MiB
 * by hand, times the bare decompression and copying as a yardstick, and then times
 * BinaryPatchUtility::Apply on the same data. Fixed seeds make the input the same from run to run.
 */
#include <random>

#include "bench/Bars.h"
#include "client/patch/BinaryPatchUtility.h"
#include "client/patch/PatchFormat.h"
#include "client/patch/PatchWriter.h"
#include "runtime/io/Compression.h"
#include "tests/support/TempFolder.h"

namespace qz::bench {
namespace {

constexpr std::size_t kMiB = 1 << 20;

// The generator comes by reference and goes on through std::ref, since std::ranges::generate would
// otherwise advance a copy and the caller's next bytes would repeat these.
Bytes Noise(std::size_t size, std::mt19937& random) {
    Bytes bytes(size);
    std::ranges::generate(bytes, std::ref(random));
    return bytes;
}

/// Overwrites 1% of the bytes, in runs of 100.
Bytes Changed(Bytes bytes, std::mt19937& random) {
    // 16 MiB gives 1,677 runs, or 167,700 bytes, which is about 1%; runs may overlap. Input under
    // 10,000 bytes gets no run at all, so the remainder below is never taken with a size of 100 or
    // less.
    for (std::size_t run = 0; run < bytes.size() / 10'000; ++run)
        std::generate_n(&bytes[random() % (bytes.size() - 100)], 100, std::ref(random));
    return bytes;
}

QZ_BENCHMARK(PatchSize) {
    std::mt19937 random(1);
    const Bytes before = Noise(16 * kMiB, random);
    const Bytes patch = patch::MakePatch(before, Changed(before, random));
    AtMost("patch for a 1% change to 16 MiB, against the file", 100.0 * patch.size() / before.size(), 3, "%");
}

QZ_BENCHMARK(PatchApplication) {
    // One triple, whose diff block changes 1% of the file.
    constexpr std::int64_t kSize = 256 * kMiB;
    const test::TempFolder folder;
    File old(folder / "old", File::Mode::Create);
    old.Resize(kSize);
    std::mt19937 random(1);
    Bytes control;
    for (std::int64_t value : {kSize, std::int64_t{0}, std::int64_t{0}}) patch::AppendInteger(control, value);
    // The diff block is zeros with 1% overwritten, and the extra block is empty, as the triple
    // takes the whole size from the diff.
    const Bytes blocks[] = {Bzip2(control), Bzip2(Changed(Bytes(kSize), random)), Bzip2({})};
    Bytes patch = ToBytes(patch::kMagic);
    // After the magic come the compressed sizes of the first two blocks and the size of the new
    // file; the third block's size is not written.
    for (std::int64_t value : {std::ssize(blocks[0]), std::ssize(blocks[1]), kSize}) patch::AppendInteger(patch, value);
    for (const Bytes& block : blocks) patch.insert(patch.end(), block.begin(), block.end());
    WriteAtomically(folder / "patch", patch);

    const double peer = BestSeconds(3, [&] {
        Bytes buffer(kMiB);
        for (ByteView block : blocks) {
            Bzip2Reader reader([&](std::span<std::uint8_t> input) {
                const std::size_t size = std::min(input.size(), block.size());
                // Hands over the front of the view and moves the view past it in one step. Once
                // the view is empty, the size is 0 and the reader gets no more input.
                std::ranges::copy(std::exchange(block, block.subspan(size)).first(size), input.begin());
                return size;
            });
            // The output is thrown away, because only the cost of decompressing counts here.
            while (reader.Read(buffer) > 0) {
            }
        }
        File copy(folder / "copy", File::Mode::Create);
        // 256 MiB is a whole number of 1 MiB buffers, so writing the full buffer never adds stale
        // bytes at the end.
        for (std::int64_t offset = 0; old.ReadAt(offset, buffer) > 0; offset += kMiB) copy.Write(buffer);
    });
    File("/proc/self/clear_refs", File::Mode::Append).Write(AsBytes("5"));  // Forgets the peak so far.
    // Read after the reset and before Apply, so the yardstick's own peak does not hide what Apply
    // uses.
    const double memoryBefore = PeakMiB();
    const double ours = BestSeconds(3, [&] {
        File output(folder / "new", File::Mode::Create);
        BinaryPatchUtility::Apply(old, [&] { return File(folder / "patch", File::Mode::Read); }, output, false);
    });
    Note("decompressing the blocks and copying 256 MiB", peer, "s");
    AtMost("applying the patch, against that", ours / peer, 1.3, "times");
    AtMost("extra memory", PeakMiB() - memoryBefore, 32, "MiB");
}

}  // namespace
}  // namespace qz::bench
