#include "frame/core/io/BinaryStream.h"

#include <fcntl.h>

#include "frame/core/util/ByteHelper.h"
#include "runtime/Exception.h"

namespace qz {
namespace {

constexpr int kGroupBits = 7;
constexpr std::uint8_t kAnotherGroup = 0x80;

int FlagsOf(FileMode mode) {
    switch (mode) {
        case FileMode::CreateNew: return O_CREAT | O_EXCL;
        case FileMode::Create: return O_CREAT | O_TRUNC;
        case FileMode::OpenOrCreate: return O_CREAT;
        case FileMode::Truncate: return O_TRUNC;
        case FileMode::Append: return O_CREAT | O_APPEND;
        default: return 0;
    }
}

}  // namespace

FileStream OpenFileStream(const std::string& path, FileMode mode, FileAccess access) {
    if (access == FileAccess::Read && mode != FileMode::Open && mode != FileMode::OpenOrCreate) {
        throw ArgumentException("This mode needs write access to " + path);
    }
    const int accessFlag = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    const int flags = FlagsOf(mode) | accessFlag | O_CLOEXEC;
    return std::make_shared<File>(File::FromDescriptor(open(path.c_str(), flags, 0666), path));
}

void BinaryWriter::Write(int value) {
    std::uint8_t bytes[sizeof value];
    ByteHelper::WriteTo(bytes, 0, value);
    stream_->Write(bytes);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    Write(static_cast<int>(value));
    Write(static_cast<int>(value >> 32));
}

void BinaryWriter::Write(std::string_view value) {
    Bytes bytes;
    std::size_t length = value.size();
    for (; length >= kAnotherGroup; length >>= kGroupBits)
        bytes.push_back(static_cast<std::uint8_t>(length | kAnotherGroup));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), value.begin(), value.end());
    stream_->Write(bytes);
}

int BinaryReader::ReadInt32() {
    const Bytes bytes = ReadBytes(4);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

std::int64_t BinaryReader::ReadInt64() {
    const std::uint32_t low = ReadInt32();
    return static_cast<std::int64_t>(ReadInt32()) << 32 | low;
}

std::string BinaryReader::ReadString() {
    return ByteHelper::ToStr(ReadBytes(ReadLength()));
}

std::uint64_t BinaryReader::ReadLength() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 32; shift += kGroupBits) {
        const std::uint8_t group = ReadBytes(1).front();
        length |= static_cast<std::uint64_t>(group & ~kAnotherGroup) << shift;
        if (!(group & kAnotherGroup)) return length;
    }
    throw FormatException("The length of a text is damaged");
}

Bytes BinaryReader::ReadBytes(std::uint64_t count) {
    // A damaged length must not be believed to the point of allocating it.
    Bytes bytes(std::min<std::uint64_t>(count, stream_->Size()));
    if (stream_->Read(bytes) < count) throw EndOfStreamException("Unable to read beyond the end of the stream");
    return bytes;
}

}  // namespace qz
