#pragma once

#include <memory>

#include "runtime/io/File.h"

namespace qz {

enum class FileMode { CreateNew = 1, Create, Open, OpenOrCreate, Truncate, Append };
enum class FileAccess { Read = 1, Write, ReadWrite };

/// An open file that its reader and its writer share. Once it is closed, using it throws IOException.
using FileStream = std::shared_ptr<File>;

FileStream OpenFileStream(const std::string& path, FileMode mode, FileAccess access);

/// Writes integers as 4 or 8 bytes, little-endian, and texts as their byte count in 7-bit groups followed by their
/// UTF-8.
class BinaryWriter {
public:
    explicit BinaryWriter(FileStream stream) : stream_(std::move(stream)) {}

    void Write(int value);
    void WriteInt64(std::int64_t value);
    void Write(std::string_view value);
    void Close() { stream_->Close(); }

private:
    FileStream stream_;
};

/// Reads what BinaryWriter writes. Data that stops short throws EndOfStreamException.
class BinaryReader {
public:
    explicit BinaryReader(FileStream stream) : stream_(std::move(stream)) {}

    int ReadInt32();
    std::int64_t ReadInt64();
    std::string ReadString();
    void Close() { stream_->Close(); }

private:
    std::uint64_t ReadLength();
    Bytes ReadBytes(std::uint64_t count);

    FileStream stream_;
};

}  // namespace qz
