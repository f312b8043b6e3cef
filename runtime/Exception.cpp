/*
 * Records an exception's call stack as bare return addresses when it is constructed and looks up
 * function names only when a trace is asked for. Construction therefore costs at most a stack
 * walk, and only while the process-wide switch is on.
 */
#include "runtime/Exception.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>

#include "runtime/reflect/ModuleSymbols.h"

namespace qz {
namespace {

// Deeper stacks lose their outermost callers.
constexpr int kMaxCallers = 24;
std::atomic<bool> capturing = false;

std::vector<void*> Callers() {
    std::vector<void*> callers(kMaxCallers);
    // Cuts the list to the frames found: with 9, the 15 unused null entries go.
    callers.resize(backtrace(callers.data(), kMaxCallers));
    return callers;
}

std::vector<void*> CaptureCallers() {
    return capturing ? Callers() : std::vector<void*>();
}

std::string DescribeCallers(const std::vector<void*>& callers) {
    std::string text;
    for (void* address : callers) {
        // A return address lies after its call, which may have been the function's last instruction.
        const CodeLocation location = ModuleSymbols::Find(static_cast<const char*>(address) - 1);
        if (!location.function) continue;
        // Null for a name that is not mangled, such as a C function's, which is then printed as it
        // stands; otherwise a malloc'd buffer to free here.
        char* readable = abi::__cxa_demangle(location.function, nullptr, nullptr, nullptr);
        text.append("  at ").append(readable ? readable : location.function).append("\n");
        std::free(readable);
    }
    return text;
}

}  // namespace

Exception::Exception(std::string message) : message_(std::move(message)), callers_(CaptureCallers()) {}

std::string Exception::Trace() const {
    return DescribeCallers(callers_);
}

void Exception::CaptureTraces(bool on) {
    capturing = on;
}

std::string ExceptionText(const std::exception& error) {
    // An exception from elsewhere, such as std::bad_alloc, gets the plain name.
    const auto* own = dynamic_cast<const Exception*>(&error);
    return std::string(own ? own->TypeName() : "Exception") + ": " + error.what();
}

std::string ExceptionTrace(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Trace() : std::string();
}

std::string CurrentTrace() {
    return DescribeCallers(Callers());
}

}  // namespace qz
