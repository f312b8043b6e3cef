// A binary patch from the CDN, applied to an installed file. The first byte chooses whether the old file is an
// archive whose comment is carried over, the next two how many of the following bytes are the old file; the rest is
// the patch.

#include "client/patch/BinaryPatchUtility.h"
#include "client/patch/PatchFormat.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input = fuzz::Input(data, size);
    if (input.size() < 3) return 0;
    const bool copyZipComment = input[0] & 1;
    const std::size_t oldSize = std::min<std::size_t>(input[1] | input[2] << 8, input.size() - 3);
    const File old = fuzz::MemoryFile(input.subspan(3, oldSize), "old");
    const ByteView patch = input.subspan(3 + oldSize);
    // A few bytes of bzip2 can stand for the largest new file allowed, which the patcher writes in constant memory;
    // a big one goes nowhere, so that only the patcher's own memory counts.
    const bool isBig = patch.size() >= patch::kHeaderSize && patch::IntegerAt(patch, 3) > (1 << 20);
    File output = isBig ? File("/dev/null", File::Mode::Update) : fuzz::MemoryFile({}, "new");
    fuzz::Refusing<InvalidOperationException, EndOfStreamException, InvalidDataException>([&] {
        BinaryPatchUtility::Apply(old, [&] { return fuzz::MemoryFile(patch, "patch"); }, output, copyZipComment);
    });
    return 0;
}
