#include "client/patch/BinaryPatchUtility.h"

#include "client/patch/PatchFormat.h"
#include "client/patch/PatchWriter.h"
#include "client/patch/ZipComment.h"
#include "engine/platform/Console.h"
#include "frame/core/log/Log.h"
#include "runtime/io/Compression.h"

namespace qz {

using engine::Console;

namespace {

constexpr std::int64_t kBufferSize = 1 << 20;

void RequireSound(bool condition) {
    if (!condition) throw InvalidOperationException("Corrupt patch.");
}

void RequireFilled(std::size_t count, ByteView buffer) {
    if (count < buffer.size()) throw EndOfStreamException("The patch ends early.");
}

/// One compressed block of the patch, read through an opening of its own.
class Block {
public:
    Block(File file, std::int64_t start, std::int64_t end)
        : file_(std::move(file)),
          reader_([part = patch::FilePrefix{file_, end, false}, start](std::span<std::uint8_t> buffer) mutable {
              const std::size_t count = part.ReadAt(start, buffer);
              start += static_cast<std::int64_t>(count);
              return count;
          }) {}
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    std::span<std::uint8_t> Read(std::span<std::uint8_t> buffer) {
        RequireFilled(reader_.Read(buffer), buffer);
        return buffer;
    }

private:
    File file_;
    Bzip2Reader reader_;
};

struct Header {
    explicit Header(const File& file) : end(file.Size()) {
        std::array<std::uint8_t, patch::kHeaderSize> bytes;
        RequireFilled(file.ReadAt(0, bytes), bytes);
        RequireSound(AsText(bytes).starts_with(patch::kMagic));
        diffStart = After(patch::kHeaderSize, patch::IntegerAt(bytes, 1));
        extraStart = After(diffStart, patch::IntegerAt(bytes, 2));
        newSize = patch::IntegerAt(bytes, 3);
        RequireSound(newSize >= 0 && newSize < patch::kSizeLimit);
    }

    std::int64_t After(std::int64_t start, std::int64_t length) const {
        RequireSound(length >= 0 && length <= end - start);
        return start + length;
    }

    std::int64_t end;
    std::int64_t diffStart;
    std::int64_t extraStart;
    std::int64_t newSize;
};

/// Hands the new file to `write` piece by piece.
void Rebuild(const patch::FilePrefix& old, const Header& header, const Delegate<File()>& openPatchStream,
             auto&& write) {
    Block control(openPatchStream(), patch::kHeaderSize, header.diffStart);
    Block diff(openPatchStream(), header.diffStart, header.extraStart);
    Block extra(openPatchStream(), header.extraStart, header.end);
    Bytes newData(std::min(header.newSize, kBufferSize));
    Bytes oldData(newData.size());

    std::int64_t missing = header.newSize;
    const auto produce = [&](Block& block, std::int64_t count, auto&& finish) {
        RequireSound(count >= 0 && count <= missing);
        missing -= count;
        for (; count > 0; count -= kBufferSize) {
            const auto piece = block.Read(std::span(newData).first(std::min(count, kBufferSize)));
            finish(piece);
            write(piece);
        }
    };

    std::int64_t oldPosition = 0;
    const auto move = [&](std::int64_t amount) {
        RequireSound(!__builtin_add_overflow(oldPosition, amount, &oldPosition));
    };
    while (missing > 0) {
        RequireSound(oldPosition >= 0);
        std::array<std::uint8_t, 3 * patch::kIntegerSize> triple;
        control.Read(triple);
        produce(diff, patch::IntegerAt(triple, 0), [&](std::span<std::uint8_t> piece) {
            const std::size_t count = old.ReadAt(oldPosition, std::span(oldData).first(piece.size()));
            std::transform(piece.begin(), piece.begin() + count, oldData.begin(), piece.begin(),
                           std::plus<std::uint8_t>());
            move(std::ssize(piece));
        });
        produce(extra, patch::IntegerAt(triple, 1), [](auto) {});
        move(patch::IntegerAt(triple, 2));
    }
}

}  // namespace

void BinaryPatchUtility::Apply(const File& input, const Delegate<File()>& openPatchStream, File& output,
                               bool copyZipComment) {
    compositeSize = 0;
    if (!input.IsOpen()) throw ArgumentNullException("input");
    if (!openPatchStream) throw ArgumentNullException("openPatchStream");
    if (!output.IsOpen()) throw ArgumentNullException("output");
    const Header header = [&] {
        File patchFile = openPatchStream();
        if (!patchFile.CanRead()) throw ArgumentException("Patch stream must be readable.");
        if (!patchFile.CanSeek()) throw ArgumentException("Patch stream must be seekable.");
        const Header read(patchFile);
        patchFile.Close();
        return read;
    }();

    const std::optional<Bytes> comment = copyZipComment ? GetComment(input) : std::nullopt;
    const patch::FilePrefix old{input, input.Size() - (comment ? std::ssize(*comment) : 0), comment.has_value()};
    Rebuild(old, header, openPatchStream, [&](ByteView piece) {
        output.Write(piece);
        compositeSize += static_cast<int>(piece.size());
    });
    SetComment(output, comment);
}

void BinaryPatchUtility::Create(ByteView oldData, ByteView newData, File& output) {
    if (!output.IsOpen()) throw ArgumentNullException("output");
    if (!output.CanSeek()) throw ArgumentException("Output stream must be seekable.");
    if (!output.CanWrite()) throw ArgumentException("Output stream must be writable.");
    output.Write(patch::MakePatch(oldData, newData));
}

std::optional<Bytes> BinaryPatchUtility::GetComment(const File& stream) {
    const auto start = stream.CanRead() ? patch::FindZipComment(stream) : std::nullopt;
    if (!start) {
        Console::Error(stream.CanRead() ? "CetComment Error, EOCD Not Found" : "CetComment Error, Stream Cann't Read");
        return std::nullopt;
    }
    Bytes comment(stream.Size() - *start);
    stream.ReadAt(*start, comment);
    return comment;
}

void BinaryPatchUtility::SetComment(File& stream, const std::optional<Bytes>& comment) {
    if (!comment) return;
    if (!stream.CanWrite()) return Console::Error("SetComment Error, Stream Cann't Write");
    if (comment->size() > 0xFFFF) return Console::Error("SetComment Error, Comment Size Overflow");
    const auto start = patch::FindZipComment(stream);
    if (!start) return Console::Error("SetComment Error, EOCD Not Found");
    const std::uint8_t length[] = {static_cast<std::uint8_t>(comment->size()),
                                   static_cast<std::uint8_t>(comment->size() >> 8)};
    stream.WriteAt(*start - patch::kCommentLengthSize, length);
    stream.WriteAt(*start, *comment);
    stream.Resize(*start + std::ssize(*comment));
}

void BinaryPatchUtility::ResetComment(const std::string& LOCAL_PACKAGE_PATH,
                                      const std::string& _fullPackagePathUncomment,
                                      const std::string& _fullPackagePath) {
    try {
        const File installed(LOCAL_PACKAGE_PATH, File::Mode::Read);
        // Opening it for writing would create it.
        if (!FileExists(_fullPackagePathUncomment))
            throw FileNotFoundException("Cannot open " + _fullPackagePathUncomment);
        File patched(_fullPackagePathUncomment, File::Mode::Update);
        SetComment(patched, GetComment(installed));
        patched.Flush();
        patched.Close();
        RenameFile(_fullPackagePathUncomment, _fullPackagePath);
    } catch (const Exception& error) {
        Log::Error(error.Message());
    }
}

}  // namespace qz
