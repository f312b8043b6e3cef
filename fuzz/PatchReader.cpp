// A binary patch from the CDN, applied to an installed file. The first byte chooses whether the old file is an
// archive whose comment is carried over, and whether the patch is taken as it stands or assembled from its parts, so
// that its compressed blocks are sound and what they hold is tried; the next two bytes say how many of the following
// ones are the old file.

#include <fuzzer/FuzzedDataProvider.h>

#include "client/patch/BinaryPatchUtility.h"
#include "client/patch/PatchFormat.h"
#include "fuzz/FuzzSupport.h"
#include "runtime/io/Compression.h"

using namespace qz;

namespace {

/// A header for the new size, then the control, diff and extra blocks, each compressed.
Bytes AssemblePatch(ByteView parts) {
    FuzzedDataProvider provider(parts.data(), parts.size());
    // Either any eight bytes, or a size that the patcher accepts.
    const bool isAnySize = provider.ConsumeBool();
    const std::uint64_t newSize = isAnySize ? provider.ConsumeIntegral<std::uint64_t>()
                                            : provider.ConsumeIntegralInRange<std::uint64_t>(0, 1 << 16);
    const std::string control = provider.ConsumeRandomLengthString();
    const std::string diff = provider.ConsumeRandomLengthString();
    const std::string extra = provider.ConsumeRemainingBytesAsString();
    const Bytes blocks[] = {Bzip2(AsBytes(control)), Bzip2(AsBytes(diff)), Bzip2(AsBytes(extra))};
    Bytes patch(patch::kMagic.begin(), patch::kMagic.end());
    patch::AppendInteger(patch, std::ssize(blocks[0]));
    patch::AppendInteger(patch, std::ssize(blocks[1]));
    for (std::size_t i = 0; i < patch::kIntegerSize; ++i)
        patch.push_back(static_cast<std::uint8_t>(newSize >> (8 * i)));
    for (const Bytes& block : blocks) patch.insert(patch.end(), block.begin(), block.end());
    return patch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input = fuzz::Input(data, size);
    if (input.size() < 3) return 0;
    const bool copyZipComment = input[0] & 1;
    const std::size_t oldSize = std::min<std::size_t>(input[1] | input[2] << 8, input.size() - 3);
    const File old = fuzz::MemoryFile(input.subspan(3, oldSize), "old");
    const ByteView rest = input.subspan(3 + oldSize);
    const Bytes patch = input[0] & 2 ? AssemblePatch(rest) : Bytes(rest.begin(), rest.end());
    // A few bytes of bzip2 can stand for the largest new file allowed, which the patcher writes in constant memory;
    // a big one goes nowhere, so that only the patcher's own memory counts.
    const bool isBig = patch.size() >= patch::kHeaderSize && patch::IntegerAt(patch, 3) > (1 << 20);
    File output = isBig ? File("/dev/null", File::Mode::Update) : fuzz::MemoryFile({}, "new");
    fuzz::Refusing<InvalidOperationException, EndOfStreamException, InvalidDataException>([&] {
        BinaryPatchUtility::Apply(old, [&] { return fuzz::MemoryFile(patch, "patch"); }, output, copyZipComment);
    });
    return 0;
}
