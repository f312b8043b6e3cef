// Preloaded into a program that a test runs, this disturbs the program at one of its file-changing calls: it counts
// the calls of libc that change files (opening to write or create, writing, renaming, removing, making and removing
// folders, resizing, flushing, linking) across all threads, and at the n-th either kills the process or fails that
// call, and that call only, with ENOSPC. Settings, from the environment:
//
//     QZ_FAULT_ROOT        only calls on paths under this folder count; without it nothing counts
//     QZ_FAULT_IGNORE      calls on paths under this one never count (a log folder, say)
//     QZ_FAULT_FROM        counting begins with the first counted call on a path that begins so (that call is 1);
//                          without it, with the first counted call
//     QZ_FAULT_AT          the number of the call to disturb; without it, none is
//     QZ_FAULT_ON          "call:ending" disturbs instead the first counted call of that name ("unlink") on a
//                          path that ends so
//     QZ_FAULT_KIND        "kill" (SIGKILL, the default) or "nospace"
//     QZ_FAULT_COUNT_FILE  holds, after every counted call, the number of calls counted so far
//
// The disturbed call is described on the standard error output first. Calls on descriptors count only when these
// are regular files or folders, never sockets, pipes or terminals. It runs inside allocators and sanitizers, so it
// allocates nothing and reaches the kernel directly.

#include <fcntl.h>
#include <linux/limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

struct Settings {
    const char* root = nullptr;
    const char* ignore = nullptr;
    const char* from = nullptr;
    long at = 0;
    const char* on = nullptr;
    bool isKill = true;
    const char* countFile = nullptr;
};

const Settings& TheSettings() {
    static const Settings settings = [] {
        Settings read;
        read.root = std::getenv("QZ_FAULT_ROOT");
        read.ignore = std::getenv("QZ_FAULT_IGNORE");
        read.from = std::getenv("QZ_FAULT_FROM");
        if (const char* at = std::getenv("QZ_FAULT_AT")) read.at = std::strtol(at, nullptr, 10);
        const char* kind = std::getenv("QZ_FAULT_KIND");
        read.isKill = !kind || std::strcmp(kind, "nospace") != 0;
        read.countFile = std::getenv("QZ_FAULT_COUNT_FILE");
        read.on = std::getenv("QZ_FAULT_ON");
        return read;
    }();
    return settings;
}

std::atomic<bool> isCounting = false;
std::atomic<long> counted = 0;
std::atomic<int> countFile = -1;
std::atomic<bool> isDisturbedOn = false;

long Call(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0) {
    return syscall(number, a, b, c, d, e);
}

long Arg(const void* pointer) {
    return reinterpret_cast<long>(pointer);
}

/// -1 with errno set, like the call that it stands for.
long Fail(int error) {
    errno = error;
    return -1;
}

/// Whether the call is the one that QZ_FAULT_ON names.
bool IsNamed(const char* on, const char* call, const char* path) {
    const char* colon = on ? std::strchr(on, ':') : nullptr;
    if (!colon || std::strncmp(on, call, static_cast<std::size_t>(colon - on)) != 0 || call[colon - on] != '\0')
        return false;
    const std::size_t ending = std::strlen(colon + 1);
    const std::size_t length = std::strlen(path);
    return length >= ending && std::strcmp(path + length - ending, colon + 1) == 0;
}

bool StartsWith(const char* text, const char* prefix) {
    return prefix && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

/// Whether `path` is `folder` or lies under it.
bool IsUnder(const char* path, const char* folder) {
    if (!folder || !*folder) return false;
    std::size_t length = std::strlen(folder);
    while (length > 1 && folder[length - 1] == '/') --length;
    return std::strncmp(path, folder, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

bool DescriptorPath(int descriptor, char (&path)[PATH_MAX]) {
    char link[32] = "/proc/self/fd/";
    char digits[12];
    int count = 0;
    unsigned value = static_cast<unsigned>(descriptor);
    do digits[count++] = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    std::size_t end = std::strlen(link);
    while (count > 0) link[end++] = digits[--count];
    link[end] = '\0';
    const long length = Call(SYS_readlinkat, AT_FDCWD, Arg(link), Arg(path), PATH_MAX - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    return true;
}

/// The absolute form of a path that a call names relative to `folder`, without resolving links or dots.
bool AbsolutePath(int folder, const char* name, char (&path)[PATH_MAX]) {
    if (!name) return false;
    if (name[0] == '/') {
        if (std::strlen(name) >= PATH_MAX) return false;
        std::strcpy(path, name);
        return true;
    }
    if (folder == AT_FDCWD) {
        if (Call(SYS_getcwd, Arg(path), PATH_MAX) <= 0) return false;
    } else if (!DescriptorPath(folder, path)) {
        return false;
    }
    const std::size_t length = std::strlen(path);
    if (length + 1 + std::strlen(name) >= PATH_MAX) return false;
    path[length] = '/';
    std::strcpy(path + length + 1, name);
    return true;
}

void WriteText(int descriptor, const char* text) {
    Call(SYS_write, descriptor, Arg(text), static_cast<long>(std::strlen(text)));
}

void WriteNumber(int descriptor, long number) {
    char digits[24];
    int count = 0;
    do digits[count++] = static_cast<char>('0' + number % 10);
    while ((number /= 10) != 0);
    char text[24];
    for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    text[count] = '\0';
    WriteText(descriptor, text);
}

void ReportCount(long number) {
    const char* name = TheSettings().countFile;
    if (!name) return;
    int descriptor = countFile.load();
    if (descriptor < 0) {
        const int opened =
            static_cast<int>(Call(SYS_openat, AT_FDCWD, Arg(name), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (opened < 0) return;
        int none = -1;
        if (countFile.compare_exchange_strong(none, opened)) {
            descriptor = opened;
        } else {
            Call(SYS_close, opened);
            descriptor = none;
        }
    }
    // Written whole at the start, padded, so that a reader never sees two numbers run together.
    char text[24];
    std::memset(text, ' ', sizeof text);
    text[sizeof text - 1] = '\n';
    for (int i = sizeof text - 2; i >= 0; --i) {
        text[i] = static_cast<char>('0' + number % 10);
        if ((number /= 10) == 0) break;
    }
    Call(SYS_pwrite64, descriptor, Arg(text), sizeof text, 0);
}

/// Counts a call on `path` and tells whether it is to fail; a call that is to kill does not return.
bool IsDisturbed(const char* call, const char* path) {
    const Settings& settings = TheSettings();
    if (!IsUnder(path, settings.root) || IsUnder(path, settings.ignore)) return false;
    if (!isCounting.load() && (!settings.from || StartsWith(path, settings.from))) isCounting = true;
    if (!isCounting.load()) return false;
    const long number = ++counted;
    ReportCount(number);
    const bool isChosen =
        settings.on ? IsNamed(settings.on, call, path) && !isDisturbedOn.exchange(true) : number == settings.at;
    if (!isChosen) return false;
    WriteText(2, settings.isKill ? "[FileFaults] killed at call " : "[FileFaults] no space left at call ");
    WriteNumber(2, number);
    WriteText(2, ", ");
    WriteText(2, call);
    WriteText(2, " ");
    WriteText(2, path);
    WriteText(2, "\n");
    if (settings.isKill) {
        Call(SYS_kill, Call(SYS_getpid), SIGKILL);
        for (;;) pause();
    }
    return true;
}

bool IsDisturbedAt(const char* call, int folder, const char* name) {
    char path[PATH_MAX];
    return AbsolutePath(folder, name, path) && IsDisturbed(call, path);
}

bool IsDisturbedOn(const char* call, int descriptor) {
    struct stat status{};
    if (Call(SYS_fstat, descriptor, Arg(&status)) != 0) return false;
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return false;
    char path[PATH_MAX];
    return DescriptorPath(descriptor, path) && IsDisturbed(call, path);
}

bool IsWriting(int flags) {
    return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0;
}

int Open(int folder, const char* name, int flags, mode_t mode) {
    if (IsWriting(flags) && IsDisturbedAt("open", folder, name)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_openat, folder, Arg(name), flags, mode));
}

mode_t ModeOf(int flags, va_list arguments) {
    const bool hasMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    return hasMode ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Open(AT_FDCWD, name, flags, mode);
}

int openat(int folder, const char* name, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeOf(flags, arguments);
    va_end(arguments);
    return Open(folder, name, flags, mode);
}

// The checked forms that fortified callers use.
int __open_2(const char* name, int flags) {
    return Open(AT_FDCWD, name, flags, 0);
}

int __openat_2(int folder, const char* name, int flags) {
    return Open(folder, name, flags, 0);
}

int creat(const char* name, mode_t mode) {
    return Open(AT_FDCWD, name, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    if (IsDisturbedOn("write", descriptor)) return Fail(ENOSPC);
    return Call(SYS_write, descriptor, Arg(bytes), static_cast<long>(size));
}

ssize_t pwrite(int descriptor, const void* bytes, size_t size, off_t offset) {
    if (IsDisturbedOn("pwrite", descriptor)) return Fail(ENOSPC);
    return Call(SYS_pwrite64, descriptor, Arg(bytes), static_cast<long>(size), offset);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
    if (IsDisturbedOn("writev", descriptor)) return Fail(ENOSPC);
    return Call(SYS_writev, descriptor, Arg(parts), count);
}

ssize_t pwritev(int descriptor, const iovec* parts, int count, off_t offset) {
    if (IsDisturbedOn("pwritev", descriptor)) return Fail(ENOSPC);
    // The kernel takes the offset in two halves, the high one 0 on 64-bit systems.
    return Call(SYS_pwritev, descriptor, Arg(parts), count, offset, 0);
}

int ftruncate(int descriptor, off_t size) {
    if (IsDisturbedOn("ftruncate", descriptor)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_ftruncate, descriptor, size));
}

int truncate(const char* name, off_t size) {
    if (IsDisturbedAt("truncate", AT_FDCWD, name)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_truncate, Arg(name), size));
}

int fallocate(int descriptor, int mode, off_t offset, off_t length) {
    if (IsDisturbedOn("fallocate", descriptor)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_fallocate, descriptor, mode, offset, length));
}

int posix_fallocate(int descriptor, off_t offset, off_t length) {
    if (IsDisturbedOn("posix_fallocate", descriptor)) return ENOSPC;
    return Call(SYS_fallocate, descriptor, 0, offset, length) == 0 ? 0 : errno;
}

int fsync(int descriptor) {
    if (IsDisturbedOn("fsync", descriptor)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_fsync, descriptor));
}

int fdatasync(int descriptor) {
    if (IsDisturbedOn("fdatasync", descriptor)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_fdatasync, descriptor));
}

int sync_file_range(int descriptor, off_t offset, off_t length, unsigned flags) {
    if (IsDisturbedOn("sync_file_range", descriptor)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_sync_file_range, descriptor, offset, length, flags));
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
    if (IsDisturbedAt("rename", fromFolder, from)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_renameat2, fromFolder, Arg(from), toFolder, Arg(to), flags));
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    return renameat2(fromFolder, from, toFolder, to, 0);
}

int rename(const char* from, const char* to) {
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlinkat(int folder, const char* name, int flags) {
    if (IsDisturbedAt((flags & AT_REMOVEDIR) != 0 ? "rmdir" : "unlink", folder, name))
        return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_unlinkat, folder, Arg(name), flags));
}

int unlink(const char* name) {
    return unlinkat(AT_FDCWD, name, 0);
}

int rmdir(const char* name) {
    return unlinkat(AT_FDCWD, name, AT_REMOVEDIR);
}

// libc's own removes a file or an empty folder by calls that do not pass through here.
int remove(const char* name) {
    if (IsDisturbedAt("remove", AT_FDCWD, name)) return static_cast<int>(Fail(ENOSPC));
    if (Call(SYS_unlinkat, AT_FDCWD, Arg(name), 0) == 0) return 0;
    if (errno != EISDIR) return -1;
    return static_cast<int>(Call(SYS_unlinkat, AT_FDCWD, Arg(name), AT_REMOVEDIR));
}

int mkdirat(int folder, const char* name, mode_t mode) {
    if (IsDisturbedAt("mkdir", folder, name)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_mkdirat, folder, Arg(name), mode));
}

int mkdir(const char* name, mode_t mode) {
    return mkdirat(AT_FDCWD, name, mode);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (IsDisturbedAt("link", toFolder, to)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_linkat, fromFolder, Arg(from), toFolder, Arg(to), flags));
}

int link(const char* from, const char* to) {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int symlinkat(const char* target, int folder, const char* name) {
    if (IsDisturbedAt("symlink", folder, name)) return static_cast<int>(Fail(ENOSPC));
    return static_cast<int>(Call(SYS_symlinkat, Arg(target), folder, Arg(name)));
}

int symlink(const char* target, const char* name) {
    return symlinkat(target, AT_FDCWD, name);
}

// The 64-bit forms are the same calls on this system.
int open64(const char* name, int flags, ...) __attribute__((alias("open")));
int openat64(int folder, const char* name, int flags, ...) __attribute__((alias("openat")));
int __open64_2(const char* name, int flags) __attribute__((alias("__open_2")));
int __openat64_2(int folder, const char* name, int flags) __attribute__((alias("__openat_2")));
int creat64(const char* name, mode_t mode) __attribute__((alias("creat")));
ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off_t offset) __attribute__((alias("pwrite")));
ssize_t pwritev64(int descriptor, const iovec* parts, int count, off_t offset) __attribute__((alias("pwritev")));
int ftruncate64(int descriptor, off_t size) __attribute__((alias("ftruncate")));
int truncate64(const char* name, off_t size) __attribute__((alias("truncate")));
int fallocate64(int descriptor, int mode, off_t offset, off_t length) __attribute__((alias("fallocate")));
int posix_fallocate64(int descriptor, off_t offset, off_t length) __attribute__((alias("posix_fallocate")));

}  // extern "C"
