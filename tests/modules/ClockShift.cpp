// Preloaded into a program that a test runs, this moves the program's wall clock by the seconds that the file named
// by QZ_CLOCK_SHIFT_FILE holds ("43300", "-60"), read again at most once a second. Monotonic clocks stay as they are,
// so that frame times and time-outs keep to real time. It runs inside allocators and sanitizers, so it allocates
// nothing and calls the kernel directly.

#include <fcntl.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<long long> shift = 0;
/// Monotonic seconds of the last reading, -1 before the first.
std::atomic<long long> readAt = -1;
std::atomic_flag isReading = ATOMIC_FLAG_INIT;

int RealClock(clockid_t clock, timespec* time) {
    return static_cast<int>(syscall(SYS_clock_gettime, clock, time));
}

/// The shift that the file gives, or none when it cannot be read or holds no number.
bool ReadShift(const char* path, long long& seconds) {
    const int file = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, O_RDONLY | O_CLOEXEC));
    if (file < 0) return false;
    char text[32];
    const long length = syscall(SYS_read, file, text, sizeof text);
    syscall(SYS_close, file);
    long i = 0;
    const bool isNegative = length > 0 && text[0] == '-';
    if (length > 0 && (text[0] == '-' || text[0] == '+')) ++i;
    if (i >= length || text[i] < '0' || text[i] > '9') return false;
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    seconds = isNegative ? -value : value;
    return true;
}

void Refresh() {
    timespec now{};
    if (RealClock(CLOCK_MONOTONIC, &now) != 0 || now.tv_sec == readAt.load()) return;
    // One thread reads; the others go on with the shift that it read last.
    if (isReading.test_and_set()) return;
    if (const char* path = std::getenv("QZ_CLOCK_SHIFT_FILE")) {
        long long seconds = 0;
        if (ReadShift(path, seconds)) shift = seconds;
    }
    readAt = now.tv_sec;
    isReading.clear();
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    const int result = RealClock(clock, time);
    if (result != 0 || (clock != CLOCK_REALTIME && clock != CLOCK_REALTIME_COARSE)) return result;
    Refresh();
    time->tv_sec += shift.load();
    return 0;
}
