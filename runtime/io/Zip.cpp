/*
 * Reads and writes zip archives with minizip, whose file access is redirected through callbacks to
 * a File or to memory. The reader lists the directory once when it is made, and each later Read
 * opens a cursor with its own position and finds its entry by the stored place. The writer adds
 * entries one after another, and only Finish completes the archive and hands it to its target.
 * Errors inside the callbacks are stored and thrown again by Check, so results from minizip are
 * passed through it.
 */
#include "runtime/io/Zip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "runtime/io/ZipCipher.h"

namespace qz {
namespace {

constexpr std::size_t kBlockSize = 128 * 1024;
// Bit 11 of an entry's flags declares its name to be UTF-8.
constexpr unsigned kUtf8Names = 1u << 11;
// For this host the upper 16 bits of the external attributes hold the Unix file mode.
constexpr unsigned kUnixHost = 3;

/// Gives minizip a position of its own over our file or memory. An exception cannot cross the C library, so it is
/// kept here until Check.
struct Stream {
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const {
        // An open file takes precedence, and the memory is used only without one.
        if (file->IsOpen()) return file->ReadAt(static_cast<std::int64_t>(offset), buffer);
        if (offset >= memory.size()) return 0;
        const std::size_t size = std::min(buffer.size(), memory.size() - offset);
        std::memcpy(buffer.data(), &memory[offset], size);
        return size;
    }

    /// minizip reads headers a byte at a time.
    std::size_t Read(std::span<std::uint8_t> buffer) {
        if (position >= end) return 0;
        // `position` counts as if the encryption header did not exist, so its size is added here.
        // The cipher depends on all bytes before, so the window is bypassed: each byte must be
        // decrypted once and in order.
        if (cipher) return ReadDecrypted(position + ZipCipher::kHeaderSize, buffer);
        if (buffer.size() > window.size()) return ReadAt(position, buffer);
        // The window serves a request only if it holds all of it. With 2048 bytes from 0 on, 4
        // bytes at 2046 would end at 2050, so it is filled again from 2046. Near the end of the
        // archive it may hold less than asked, and the read is then short.
        if (position < windowStart || position + buffer.size() > windowStart + windowSize) {
            windowStart = position;
            windowSize = ReadAt(position, window);
        }
        const std::size_t size = std::min(buffer.size(), windowStart + windowSize - position);
        std::copy_n(window.data() + (position - windowStart), size, buffer.data());
        return size;
    }

    /// The distribution's minizip is built without decryption, so from here on it is handed the entry that starts
    /// at `offset` as if that were not encrypted.
    void StartDecrypting(std::uint64_t offset, const std::string& password) {
        // Reading the header brings the cipher's keys into the state that the content needs; its
        // bytes are then dropped. A wrong password is not noticed here, but only later through
        // damaged data or a wrong CRC.
        cipher.emplace(password);
        std::array<std::uint8_t, ZipCipher::kHeaderSize> header;
        ReadDecrypted(offset, header);
    }

    std::size_t ReadDecrypted(std::uint64_t offset, std::span<std::uint8_t> buffer) {
        const std::size_t size = ReadAt(offset, buffer);
        cipher->Decrypt(buffer.first(size));
        return size;
    }

    // Runs one transfer and moves the position on by its size. After an exception it reports 0
    // bytes, which minizip takes for a failed transfer.
    static uLong Move(void* opaque, auto transfer) {
        auto& stream = *static_cast<Stream*>(opaque);
        try {
            const std::size_t size = transfer(stream);
            stream.position += size;
            return size;
        } catch (...) {
            stream.failure = std::current_exception();
            return 0;
        }
    }

    // The callbacks keep `this` as both their context and their file handle, so the Stream must
    // not move while an archive is open on it. Opening ignores the name and closing does nothing,
    // because the File belongs to someone else.
    zlib_filefunc64_def Functions() {
        return {
            .zopen64_file = [](void* self, const void*, int) { return self; },
            .zread_file =
                [](void* self, void*, void* buffer, uLong size) {
                    return Move(
                        self, [&](Stream& stream) { return stream.Read({static_cast<std::uint8_t*>(buffer), size}); });
                },
            .zwrite_file =
                [](void* self, void*, const void* buffer, uLong size) {
                    return Move(self, [&](Stream& stream) {
                        stream.file->WriteAt(static_cast<std::int64_t>(stream.position),
                                             {static_cast<const std::uint8_t*>(buffer), size});
                        return size;
                    });
                },
            .ztell64_file = [](void* self, void*) -> ZPOS64_T { return static_cast<Stream*>(self)->position; },
            .zseek64_file =
                [](void* self, void*, ZPOS64_T offset, int origin) {
                    auto& stream = *static_cast<Stream*>(self);
                    if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += stream.position;
                    stream.position = origin == ZLIB_FILEFUNC_SEEK_END ? stream.end + offset : offset;
                    return 0L;
                },
            .zclose_file = [](void*, void*) { return 0; },
            .zerror_file = [](void* self, void*) { return static_cast<Stream*>(self)->failure ? 1 : 0; },
            .opaque = this,
        };
    }

    void Check(bool succeeded, std::string_view problem, std::string_view name = {}) const {
        // The stored exception comes first, since it is the cause and the failed result only its
        // consequence.
        if (failure) std::rethrow_exception(failure);
        if (!succeeded) throw InvalidDataException(std::string(problem).append(name));
    }

    File* file = nullptr;
    ByteView memory;
    std::uint64_t end = 0;
    std::uint64_t position = 0;
    std::array<std::uint8_t, 2048> window;
    std::uint64_t windowStart = 0;
    std::size_t windowSize = 0;
    std::optional<ZipCipher> cipher;
    std::exception_ptr failure;
};

}  // namespace

class ZipReader::Cursor : public Stream {
public:
    explicit Cursor(const ZipReader& reader) {
        // The pointer is not const for the writer's sake; reading goes through the const ReadAt
        // alone.
        file = const_cast<File*>(&reader.file_);
        memory = reader.memory_;
        end = file->IsOpen() ? file->Size() : memory.size();
        zlib_filefunc64_def functions = Functions();
        // minizip copies the table of functions, so a local one is enough.
        archive.reset(unzOpen2_64("", &functions));
        Check(archive != nullptr, "Not a zip archive, or a damaged one");
    }

    // As a member of the derived class it is closed before the Stream that its callbacks use is
    // destroyed.
    std::unique_ptr<void, decltype(&unzClose)> archive{nullptr, unzClose};
};

ZipReader::ZipReader(const std::string& path) : ZipReader(File(path, File::Mode::Read)) {}

ZipReader::ZipReader(File file) : file_(std::move(file)) {
    ReadDirectory();
}

ZipReader::ZipReader(Bytes archive) : memory_(std::move(archive)) {
    ReadDirectory();
}

void ZipReader::ReadDirectory() {
    // minizip takes an archive that is nothing but its end record for no archive.
    constexpr std::size_t kEndRecordSize = 22;
    // One byte more than the record is asked for, so a result of exactly 22 shows that the archive
    // ends there.
    if (Bytes start(kEndRecordSize + 1); Stream{.file = &file_, .memory = memory_}.ReadAt(0, start) == kEndRecordSize) {
        // The signature is followed by zero disk numbers and entry counts. The length is given
        // because the literal would otherwise end at its first NUL.
        if (AsText(start).starts_with(std::string_view("PK\5\6\0\0\0\0\0\0\0\0", 12))) return;
    }
    Cursor cursor(*this);
    unzFile archive = cursor.archive.get();
    unz_global_info64 directory{};
    unzGetGlobalInfo64(archive, &directory);
    // The format stores a name's length in 16 bits, so the longest name and its closing NUL fit.
    std::string name(0x10000, '\0');
    for (std::uint64_t i = 0; i < directory.number_entry; ++i) {
        unz_file_info64 info{};
        unz64_file_pos place{};
        cursor.Check(
            (i == 0 ? unzGoToFirstFile(archive) : unzGoToNextFile(archive)) == UNZ_OK &&
                unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK &&
                unzGetFilePos64(archive, &place) == UNZ_OK,
            "The zip archive's directory is damaged");
        // The buffer is reused, so what a longer name before has left in it must be cut off.
        const std::string entryName = name.substr(0, info.size_filename);
        // The mode bits mean something only if the entry was made on Unix, so the host in the
        // upper byte of the version is tested before they are asked about a link. The last two
        // fields let Read return to the entry without a search.
        entries_.push_back({.name = entryName,
                            .size = info.uncompressed_size,
                            .compressedSize = info.compressed_size,
                            .crc = static_cast<std::uint32_t>(info.crc),
                            .isFolder = entryName.ends_with('/') || entryName.ends_with('\\'),
                            .isLink = info.version >> 8 == kUnixHost && S_ISLNK(info.external_fa >> 16),
                            .directoryOffset = place.pos_in_zip_directory,
                            .number = place.num_of_file});
    }
}

// The sink gets its pieces before the CRC has been checked, so the content counts as good only
// once Read has returned. The sink is called outside minizip, and its exceptions pass straight
// through.
void ZipReader::Read(const ZipEntry& entry, const Delegate<void(ByteView)>& sink, const std::string& password) const {
    Cursor cursor(*this);
    unzFile archive = cursor.archive.get();
    const unz64_file_pos place{entry.directoryOffset, entry.number};
    unz_file_info64 info{};
    cursor.Check(unzGoToFilePos64(archive, &place) == UNZ_OK &&
                     unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
                     (info.compression_method == 0 || info.compression_method == Z_DEFLATED),
                 "Cannot read the zip entry ", entry.name);
    // Bit 0 of the flags marks an encrypted entry.
    const bool isEncrypted = info.flag & 1;
    cursor.Check(!isEncrypted || !password.empty(), "A password is needed for the zip entry ", entry.name);
    cursor.Check(unzOpenCurrentFile(archive) == UNZ_OK, "Cannot open the zip entry ", entry.name);
    // Only after the entry is open: opening reads its local header, which is not encrypted, and so
    // finds where the data starts.
    if (isEncrypted) cursor.StartDecrypting(unzGetCurrentFileZStreamPos64(archive), password);

    // Small entries get a buffer of their own size, and large ones are read in blocks. An empty
    // entry still gets 1 byte, because a read into no space could not show data beyond the stated
    // size.
    Bytes buffer(std::clamp<std::uint64_t>(entry.size, 1, kBlockSize));
    std::uint64_t total = 0;
    int size = 0;
    // A negative size is an error and ends the loop too; the check below tells it from the end.
    while ((size = unzReadCurrentFile(archive, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        total += size;
        sink({buffer.data(), static_cast<std::size_t>(size)});
    }
    // Closing checks the CRC, but only of an entry that was read to its stated end.
    cursor.Check(size == 0 && total == entry.size && unzCloseCurrentFile(archive) == UNZ_OK,
                 "Wrong CRC or length in the zip entry ", entry.name);
}

Bytes ZipReader::Read(const ZipEntry& entry, const std::string& password) const {
    Bytes content;
    // The stated size is outside input, so only so much of it is believed in advance.
    content.reserve(std::min<std::uint64_t>(entry.size, 64 << 20));
    Read(entry, [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); }, password);
    return content;
}

// Holds the archive while it is written, either in an atomic file or in memory for a stream.
// `file` points to one of its own members, so it has to stay in place.
struct ZipWriter::Output : Stream {
    Output(const std::string& path, int permissions) : destination(std::in_place, path, permissions) {
        Open(destination->Content());
    }
    // minizip goes back to complete each header, which a stream may not allow.
    explicit Output(std::ostream& target)
        : stream(&target), scratch(File::FromDescriptor(memfd_create("zip", MFD_CLOEXEC), "a zip archive in memory")) {
        Open(scratch);
    }
    ~Output() {
        // The archive is still open only when Finish was not called. Closing it frees minizip's
        // memory and may still write, which works because the members are destroyed afterwards. An
        // atomic file then removes what was written.
        if (archive) zipClose(archive, nullptr);
    }

    void Open(File& content) {
        file = &content;
        zlib_filefunc64_def functions = Functions();
        archive = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions);
        Check(archive != nullptr, "Cannot start the zip archive");
    }

    void Deliver() {
        if (destination) return destination->Commit();
        // The archive was written at explicit offsets, so the descriptor's own position is still 0
        // and reading starts at the beginning.
        Bytes block(kBlockSize);
        while (const std::size_t size = scratch.Read(block)) *stream << AsText({block.data(), size});
        // The stream keeps its error state, so this one test also covers the writes in the loop.
        if (!stream->flush()) throw IOException("Cannot write the zip archive to its stream");
    }

    std::optional<AtomicFile> destination;
    std::ostream* stream = nullptr;
    File scratch;
    zipFile archive = nullptr;
};

ZipWriter::ZipWriter(const std::string& path, int permissions) : output_(std::make_unique<Output>(path, permissions)) {}

ZipWriter::ZipWriter(std::ostream& stream) : output_(std::make_unique<Output>(stream)) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(const std::string& name, ByteView content, const Options& options) {
    // The format has 16 bits for the length of a name.
    if (name.size() > 0xFFFF) throw ArgumentException("The name of a zip entry is too long");
    // The format's dates begin in 1980, and an earlier year would turn negative in the shift
    // below.
    const DateTime time = std::max(options.time.value_or(DateTime()), DateTime(1980, 1, 1));
    zip_fileinfo info{};
    // Year, month, day, hour, minute and second are packed from the top down, with seconds in
    // steps of two. For 2024-03-15 10:30:21 the fields are 44, 3, 15, 10, 30 and 10. Month and day
    // keep the value from being 0, which minizip would take for no date.
    info.dosDate = static_cast<uLong>(time.Year() - 1980) << 25 | time.Month() << 21 | time.Day() << 16 |
                   time.Hour() << 11 | time.Minute() << 5 | time.Second() / 2;
    // A name that ends in "/" makes a folder. The mode belongs in the upper 16 bits, where
    // ReadDirectory looks for it.
    info.external_fa = static_cast<uLong>(name.ends_with('/') ? S_IFDIR | 0755 : S_IFREG | 0644) << 16;
    zipFile archive = output_->archive;
    // The negative window bits give raw deflate data, as zip wants it without zlib's header. The
    // last argument turns on the 64-bit sizes, which have to be chosen before the content is
    // written, once its size no longer fits into 32 bits.
    bool written = zipOpenNewFileInZip4_64(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                           options.level == 0 ? 0 : Z_DEFLATED, options.level, 0, -MAX_WBITS,
                                           DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kUnixHost << 8 | 20,
                                           kUtf8Names, content.size() >= 0xFFFFFFFF) == ZIP_OK;
    // Empty content writes nothing, and the first failure ends the loop.
    for (std::size_t at = 0; written && at < content.size(); at += kBlockSize) {
        written = zipWriteInFileInZip(archive, &content[at],
                                      static_cast<unsigned>(std::min(kBlockSize, content.size() - at))) == ZIP_OK;
    }
    // The entry is closed before Check looks for a stored exception, so a failure while closing is
    // reported as well.
    output_->Check(written && zipCloseFileInZip(archive) == ZIP_OK, "Cannot write the zip entry ", name);
}

std::int64_t ZipWriter::Size() const {
    // Until Finish this leaves out the directory, which minizip writes only when the archive is
    // closed. For a writer to a path it must be asked before Finish, since the commit closes the
    // file.
    return output_->file->Size();
}

void ZipWriter::Finish() {
    // The handle is taken away first, so the destructor does not close it again if this throws. A
    // second Finish passes null, which minizip reports as an error.
    output_->Check(zipClose(std::exchange(output_->archive, nullptr), nullptr) == ZIP_OK,
                   "Cannot finish the zip archive");
    // Reached only with a complete archive, so a failed one never replaces the target.
    output_->Deliver();
}

}  // namespace qz
