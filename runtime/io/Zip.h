#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

#include "runtime/io/File.h"

namespace qz {

struct ZipEntry {
    /// As stored, taken as UTF-8. Outside text: it goes through ConfinePath before it names a file.
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    std::uint32_t crc = 0;
    bool isFolder = false;
    /// A symbolic link. Reading it gives the link's text as plain bytes.
    bool isLink = false;
    /// Its place in the archive's directory.
    std::uint64_t directoryOffset = 0;
    std::uint64_t number = 0;
};

/// Reads a zip archive. The file stays open, so replacing it does not disturb the reader, and any number of threads
/// may read at once. A damaged archive, a wrong CRC and a wrong password throw InvalidDataException.
class ZipReader {
public:
    explicit ZipReader(const std::string& path);
    explicit ZipReader(File file);
    explicit ZipReader(Bytes archive);

    const std::vector<ZipEntry>& Entries() const { return entries_; }

    /// Hands the entry's bytes to `sink` piece by piece. They are right only if the call returns.
    void Read(const ZipEntry& entry, const Delegate<void(ByteView)>& sink, const std::string& password = {}) const;
    Bytes Read(const ZipEntry& entry, const std::string& password = {}) const;

private:
    class Cursor;
    void ReadDirectory();

    File file_;
    Bytes memory_;
    std::vector<ZipEntry> entries_;
};

/// Writes a zip archive that replaces `path` when it is finished. Equal input gives equal bytes. Entries are never
/// encrypted: the distribution's minizip is built without encryption.
class ZipWriter {
public:
    struct Options {
        /// 0 stores, 1 to 9 deflate.
        int level = 6;
        /// Local time; none writes a fixed date.
        std::optional<DateTime> time;
    };

    /// The archive is created with `permissions`, as a file is.
    explicit ZipWriter(const std::string& path, int permissions = 0666);
    /// Builds the archive in memory instead, and Finish writes it to the stream.
    explicit ZipWriter(std::ostream& stream);
    ~ZipWriter();

    /// A name that ends in "/" is a folder.
    void Add(const std::string& name, ByteView content, const Options& options);
    /// The bytes written so far.
    std::int64_t Size() const;
    void Finish();

private:
    struct Output;
    std::unique_ptr<Output> output_;
};

}  // namespace qz
