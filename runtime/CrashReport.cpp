#include "runtime/CrashReport.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runtime/reflect/ModuleSymbols.h"

namespace qz {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

std::atomic<int> logDescriptor = -1;
std::atomic<bool> reporting = false;
/// For a stack that has overflowed.
alignas(16) char signalStack[64 * 1024];
/// Readable names of functions are made in this, which is made at installation so that a report needs no memory of
/// the heap unless a name is longer.
char* demangled = nullptr;
std::size_t demangledCapacity = 0;

/// The readable form of a symbol's name, which the system gives as the compiler wrote it.
const char* Readable(const char* name) {
    if (!name || std::strncmp(name, "_Z", 2) != 0 || !demangled) return name;
    std::size_t length = demangledCapacity;
    int status = 0;
    char* result = abi::__cxa_demangle(name, demangled, &length, &status);
    if (status != 0 || !result) return name;
    if (result != demangled) {
        demangled = result;
        demangledCapacity = length;
    }
    return result;
}

/// Builds one line in a fixed buffer and writes it whole: what a signal handler may do.
class Line {
public:
    Line& operator<<(const char* text) {
        while (text && *text && length_ < sizeof buffer_ - 1) buffer_[length_++] = *text++;
        return *this;
    }
    Line& Number(std::uintptr_t value, int base) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0);
        if (base == 16) *this << "0x";
        while (count > 0 && length_ < sizeof buffer_ - 1) buffer_[length_++] = digits[--count];
        return *this;
    }
    void Write() {
        buffer_[length_++] = '\n';
        for (const int descriptor : {STDERR_FILENO, logDescriptor.load()}) {
            if (descriptor < 0) continue;
            for (std::size_t written = 0; written < length_;) {
                const ssize_t count = write(descriptor, buffer_ + written, length_ - written);
                if (count <= 0) break;
                written += static_cast<std::size_t>(count);
            }
        }
        length_ = 0;
    }

private:
    char buffer_[2048];
    std::size_t length_ = 0;
};

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV, a bad access to memory";
        case SIGBUS: return "SIGBUS, a bad access to memory";
        case SIGFPE: return "SIGFPE, an arithmetic fault";
        case SIGILL: return "SIGILL, an illegal instruction";
        case SIGABRT: return "SIGABRT, an abort";
        default: return "a fatal signal";
    }
}

std::uintptr_t FaultingInstruction(const void* context) {
    const auto& machine = static_cast<const ucontext_t*>(context)->uc_mcontext;
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(machine.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(machine.pc);
#else
    return 0;
#endif
}

/// The last component of a path, for the shared objects that the system names by file.
const char* FileName(const char* path) {
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    return slash ? slash + 1 : path;
}

void Report(int signal, siginfo_t* info, void* context) {
    Line line;
    line << "Fatal signal ";
    line.Number(static_cast<std::uintptr_t>(signal), 10) << " (" << SignalName(signal) << ")";
    if (signal == SIGSEGV || signal == SIGBUS) {
        line << " at address ";
        line.Number(reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
    }
    line << "; the stack:";
    line.Write();

    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // The frames of this handler and of the signal's return come first: the stack starts at the faulting
    // instruction, when the unwinder has passed it.
    const std::uintptr_t faulting = FaultingInstruction(context);
    int first = 0;
    for (int i = 0; i < count; ++i) {
        if (reinterpret_cast<std::uintptr_t>(frames[i]) == faulting) first = i;
    }
    for (int i = first; i < count; ++i) {
        // A return address lies after its call, which may be the last instruction of a function.
        const bool isFaulting = i == first && first != 0;
        const auto at = reinterpret_cast<std::uintptr_t>(frames[i]);
        const CodeLocation location = ModuleSymbols::Find(reinterpret_cast<const void*>(isFaulting ? at : at - 1));
        line << "  #";
        line.Number(static_cast<std::uintptr_t>(i - first), 10) << " ";
        line.Number(at, 16) << " in " << (location.function ? Readable(location.function) : "??") << " + ";
        line.Number(location.offset + (isFaulting ? 0 : 1), 16);
        line << " (" << (location.object ? FileName(location.object) : "?") << ")";
        line.Write();
    }
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
    // One report, of the first thread to crash; the others wait for the end it brings.
    if (!reporting.exchange(true)) {
        Report(signal, info, context);
    } else {
        pause();
    }
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigaction(signal, &fallback, nullptr);
    // A fault returns to its instruction and comes again, now to end the process; a raised signal is raised anew.
    if (info->si_code <= 0) raise(signal);
}

}  // namespace

void CrashReport::Install() {
    if (CrashReport::kLeftToSanitizer) return;
    static std::atomic<bool> installed = false;
    if (installed.exchange(true)) return;
    // Its first call loads the unwinder, which a handler must not have to do.
    void* frames[1];
    backtrace(frames, 1);
    demangledCapacity = 16 * 1024;
    demangled = static_cast<char*>(std::malloc(demangledCapacity));
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) sigaction(signal, &action, nullptr);
}

void CrashReport::SetLogDescriptor(int descriptor) {
    logDescriptor = descriptor;
}

}  // namespace qz
