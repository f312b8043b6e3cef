#pragma once

// Every failure here throws IOException (FileNotFoundException for a missing file) with the path and the reason.

#include <string>

#include "runtime/io/Bytes.h"
#include "runtime/text/DateTime.h"

namespace qz {

/// An open file, unbuffered. ReadAt and WriteAt may be called from several threads at once.
class File {
public:
    enum class Mode {
        Read,
        /// Made empty, or created.
        Create,
        /// Written at its end, or created.
        Append,
        /// Read and written in place, or created.
        Update,
    };

    File() = default;
    File(std::string path, Mode mode, int permissions = 0666);
    /// Takes over the result of a system call, throwing when that is negative.
    static File FromDescriptor(int descriptor, std::string name);
    File(File&& other) noexcept;
    File& operator=(File other) noexcept;
    ~File();

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    bool CanRead() const;
    bool CanWrite() const;
    bool CanSeek() const;
    std::int64_t Size() const;

    /// Fill the buffer and return its size, or less at the end of the file.
    std::size_t Read(std::span<std::uint8_t> buffer);
    std::size_t ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const;
    void Write(ByteView bytes);
    void WriteAt(std::int64_t offset, ByteView bytes);
    void Resize(std::int64_t size);
    /// Returns when the data is on the disk.
    void Flush();
    /// Unlike the destructor, reports a write that failed late.
    void Close();

private:
    int descriptor_ = -1;
    std::string path_;
};

/// A file that replaces `path` whole or not at all: written under a temporary name, flushed, then renamed.
/// Missing folders are made. Without a Commit the temporary file is removed.
class AtomicFile {
public:
    static constexpr const char* kTemporaryEnding = ".tmp~";

    explicit AtomicFile(std::string path, int permissions = 0666);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    File& Content() { return file_; }
    void Commit();

private:
    std::string path_;
    std::string temporaryPath_;
    File file_;
};

void WriteAtomically(const std::string& path, ByteView bytes, int permissions = 0666);
void WriteAtomically(const std::string& path, std::string_view text, int permissions = 0666);
Bytes ReadFile(const std::string& path);
/// As DecodeUtf8 reads it.
std::string ReadTextFile(const std::string& path);

/// True only for a regular file, and only for a folder.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::int64_t FileSize(const std::string& path);
/// In UTC.
DateTime FileWriteTime(const std::string& path);
DateTime FileAccessTime(const std::string& path);
/// Sets the access time to now, and tells whether the file system allowed that.
bool TouchFileAccessTime(const std::string& path);
/// Of a file or folder, in UTC; the write time where the file system records none.
DateTime FileCreationTime(const std::string& path);

/// With its missing parents.
void CreateFolder(const std::string& path);
/// Removing what is not there is no failure.
void RemoveFile(const std::string& path);
void RemoveFolder(const std::string& path);
/// Replaces `to` in one step.
void RenameFile(const std::string& from, const std::string& to);
/// Replaces `to` atomically.
void CopyFile(const std::string& from, const std::string& to);

enum class Listing { Direct, Recursive };
/// Full paths, sorted.
std::vector<std::string> ListFiles(const std::string& folder, Listing listing = Listing::Direct);
std::vector<std::string> ListFolders(const std::string& folder, Listing listing = Listing::Direct);

}  // namespace qz
