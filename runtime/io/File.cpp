/*
 * Wraps POSIX descriptors in an owning type and builds operations on whole files and folders on
 * top of it. Reads and writes pass through one loop that completes partial transfers, and failed
 * calls end in one function that picks the exception. Atomic replacement fills a temporary file
 * next to the target and renames it as the last step but one, before flushing the folder; saving
 * and copying files both rely on it.
 */
#include "runtime/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so nothing that could change it may come between
// the failed system call and this one. Callers that hold an error code pass it instead.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    std::string message = "Cannot " + std::string(action) + " " + path + ": " + std::generic_category().message(error);
    if (error == ENOENT) throw FileNotFoundException(std::move(message));
    throw IOException(std::move(message));
}

int OpenFlags(File::Mode mode) {
    switch (mode) {
        case File::Mode::Create: return O_RDWR | O_CREAT | O_TRUNC;
        // With O_APPEND each write lands at the file's current end. On Linux this holds for
        // WriteAt too, whose offset then has no effect.
        case File::Mode::Append: return O_WRONLY | O_CREAT | O_APPEND;
        case File::Mode::Update: return O_RDWR | O_CREAT;
        default: return O_RDONLY;
    }
}

/// Repeats `call(done)` until `size` bytes have moved or it moves none.
std::size_t Transfer(std::string_view action, const std::string& path, std::size_t size, auto call) {
    // A system call may move less than it was asked to. If 4 of 10 bytes move, the next call
    // starts at 4 and asks for 6. An interrupted call is repeated from the same place, and a size
    // of 0 makes no call at all.
    std::size_t done = 0;
    while (done < size) {
        const ssize_t moved = call(done);
        if (moved == 0) break;
        if (moved > 0) {
            done += moved;
        } else if (errno != EINTR) {
            Fail(action, path);
        }
    }
    return done;
}

struct stat Status(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) Fail("find", path);
    return status;
}

DateTime ToDateTime(const auto& time) {
    // Nanoseconds become ticks of 100 ns, and the rest is cut off: 1550 ns give 15 ticks.
    return DateTime::UnixEpoch() + TimeSpan(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / 100);
}

// The try block spans the whole function, because both opening the folder and stepping to the next
// entry can throw.
std::vector<std::string> List(const std::string& folder, Listing listing, fs::file_type wanted) try {
    std::vector<std::string> paths;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        // This holds for the current entry only, so it has to be repeated for each one.
        if (listing == Listing::Direct) entry.disable_recursion_pending();
        // The status follows links, so a link to a file counts as a file. A link to a folder is
        // listed as a folder but not entered.
        if (entry->status().type() == wanted) paths.push_back(entry->path());
    }
    // The file system returns entries in no particular order.
    std::ranges::sort(paths);
    return paths;
} catch (const fs::filesystem_error& error) {
    Fail("list", folder, error.code().value());
}

}  // namespace

File::File(std::string path, Mode mode, int permissions) : path_(std::move(path)) {
    // O_CLOEXEC keeps the descriptor from leaking into programs started later. The permissions
    // matter only when the file is created, and the process's umask still reduces them.
    descriptor_ = open(path_.c_str(), OpenFlags(mode) | O_CLOEXEC, permissions);
    if (!IsOpen()) Fail("open", path_);
}

// To be called directly on the result of the system call, as the reason for a failure is taken
// from errno. The name serves only for messages.
File File::FromDescriptor(int descriptor, std::string name) {
    if (descriptor < 0) Fail("open", name);
    File file;
    file.descriptor_ = descriptor;
    file.path_ = std::move(name);
    return file;
}

// The source is left with -1, so that only one of the two closes the descriptor.
File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)), path_(std::move(other.path_)) {}

// The parameter leaves with the old descriptor and closes it in its destructor, where an error
// goes unreported.
File& File::operator=(File other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    path_.swap(other.path_);
    return *this;
}

File::~File() {
    if (IsOpen()) close(descriptor_);
}

bool File::CanRead() const {
    // The access mode is a number and not a set of bits, as O_RDONLY is 0, so it is compared after
    // masking. A closed file is ruled out first, because the -1 from fcntl would otherwise look
    // like a mode.
    return IsOpen() && (fcntl(descriptor_, F_GETFL) & O_ACCMODE) != O_WRONLY;
}

bool File::CanWrite() const {
    return IsOpen() && (fcntl(descriptor_, F_GETFL) & O_ACCMODE) != O_RDONLY;
}

bool File::CanSeek() const {
    // Moving by 0 changes nothing, but it fails on pipes and sockets.
    return lseek(descriptor_, 0, SEEK_CUR) >= 0;
}

std::int64_t File::Size() const {
    struct stat status{};
    if (fstat(descriptor_, &status) != 0) Fail("measure", path_);
    return status.st_size;
}

std::size_t File::Read(std::span<std::uint8_t> buffer) {
    return Transfer("read", path_, buffer.size(),
                    [&](std::size_t done) { return read(descriptor_, &buffer[done], buffer.size() - done); });
}

std::size_t File::ReadAt(std::int64_t offset, std::span<std::uint8_t> buffer) const {
    return Transfer("read", path_, buffer.size(), [&](std::size_t done) {
        // pread leaves the descriptor's own position alone, which is what lets threads share the
        // file.
        return pread(descriptor_, &buffer[done], buffer.size() - done, offset + done);
    });
}

void File::Write(ByteView bytes) {
    const auto put = [&](std::size_t done) { return write(descriptor_, &bytes[done], bytes.size() - done); };
    // A write that moves nothing sets no errno, so the error is named here.
    if (Transfer("write", path_, bytes.size(), put) != bytes.size()) Fail("write", path_, EIO);
}

void File::WriteAt(std::int64_t offset, ByteView bytes) {
    const auto put = [&](std::size_t done) {
        return pwrite(descriptor_, &bytes[done], bytes.size() - done, offset + done);
    };
    if (Transfer("write", path_, bytes.size(), put) != bytes.size()) Fail("write", path_, EIO);
}

void File::Resize(std::int64_t size) {
    if (ftruncate(descriptor_, size) != 0) Fail("resize", path_);
}

void File::Flush() {
    if (fsync(descriptor_) != 0) Fail("flush", path_);
}

void File::Close() {
    // The descriptor is given up before the result is known. Even after a failed close its number
    // may already belong to another file, so the destructor must not close it again.
    if (IsOpen() && close(std::exchange(descriptor_, -1)) != 0) Fail("close", path_);
}

// The temporary name is fixed, so that what a killed run left is taken over by the next attempt.
AtomicFile::AtomicFile(std::string path, int permissions)
    : path_(std::move(path)), temporaryPath_(path_ + kTemporaryEnding) {
    // The temporary path is built from path_, which therefore has to stay declared before it. A
    // bare file name has an empty folder, which CreateFolder ignores.
    CreateFolder(Path::Folder(path_));
    file_ = File(temporaryPath_, File::Mode::Create, permissions);
}

AtomicFile::~AtomicFile() {
    // An empty temporary path marks a committed file.
    if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

void AtomicFile::Commit() {
    // The data must be on the disk before the rename, or a power cut could leave the new name with
    // incomplete content. Flush and Close both report errors while the old file is still in place.
    file_.Flush();
    file_.Close();
    RenameFile(temporaryPath_, path_);
    // Cleared at once, so that the destructor leaves the path alone even if flushing the folder
    // below throws.
    temporaryPath_.clear();
    // The new name lasts through a power cut only once its folder is on the disk too.
    File(Path::Combine(Path::Folder(path_), "."), File::Mode::Read).Flush();
}

void WriteAtomically(const std::string& path, ByteView bytes, int permissions) {
    AtomicFile file(path, permissions);
    file.Content().Write(bytes);
    file.Commit();
}

void WriteAtomically(const std::string& path, std::string_view text, int permissions) {
    WriteAtomically(path, AsBytes(text), permissions);
}

Bytes ReadFile(const std::string& path) {
    File file(path, File::Mode::Read);
    // One byte more shows the end, and lets files whose size is reported as 0 grow from there.
    Bytes bytes(file.Size() + 1);
    // Reading goes on as long as the buffer is filled to the brim. A file of 10 bytes gets a
    // buffer of 11, reads 10 and stops; one reported as 0 fills its single byte, and the buffer
    // grows to 4098.
    std::size_t size = 0;
    while ((size += file.Read(std::span(bytes).subspan(size))) == bytes.size()) bytes.resize(size * 2 + 4096);
    bytes.resize(size);
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    return DecodeUtf8(AsText(ReadFile(path)));
}

bool FileExists(const std::string& path) {
    // An error counts as "no", so a path that may not be examined looks the same as a missing one.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::int64_t FileSize(const std::string& path) {
    return Status(path).st_size;
}

DateTime FileWriteTime(const std::string& path) {
    return ToDateTime(Status(path).st_mtim);
}

DateTime FileAccessTime(const std::string& path) {
    return ToDateTime(Status(path).st_atim);
}

bool TouchFileAccessTime(const std::string& path) {
    // UTIME_OMIT leaves the write time as it is.
    const timespec accessAndWrite[] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
    return utimensat(AT_FDCWD, path.c_str(), accessAndWrite, 0) == 0;
}

DateTime FileCreationTime(const std::string& path) {
    struct statx status{};
    // The call can succeed without a creation time, so the returned mask has to confirm it.
    const bool isKnown = statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) == 0 && status.stx_mask & STATX_BTIME;
    return isKnown ? ToDateTime(status.stx_btime) : FileWriteTime(path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    if (!path.empty()) fs::create_directories(path, error);
    if (error) Fail("create", path, error.value());
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

void RemoveFolder(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error.value());
}

void RenameFile(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) == 0) return;
    // Joining the two paths may allocate memory and change errno, so it is saved first.
    const int error = errno;
    Fail("move", from + " to " + to, error);
}

void CopyFile(const std::string& from, const std::string& to) {
    // Opened before the copy, so that a missing source leaves no folder or temporary file behind.
    File source(from, File::Mode::Read);
    AtomicFile copy(to);
    Bytes buffer(256 * 1024);
    while (const std::size_t size = source.Read(buffer)) copy.Content().Write({buffer.data(), size});
    copy.Commit();
}

std::vector<std::string> ListFiles(const std::string& folder, Listing listing) {
    return List(folder, listing, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder, Listing listing) {
    return List(folder, listing, fs::file_type::directory);
}

}  // namespace qz
