#include "runtime/Exception.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>

namespace qz {
namespace {

constexpr int kMaxCallers = 24;
std::atomic<bool> capturing = false;

std::vector<void*> Callers() {
    std::vector<void*> callers(kMaxCallers);
    callers.resize(backtrace(callers.data(), kMaxCallers));
    return callers;
}

std::vector<void*> CaptureCallers() {
    return capturing ? Callers() : std::vector<void*>();
}

std::string DescribeCallers(const std::vector<void*>& callers) {
    std::string text;
    for (void* address : callers) {
        Dl_info symbol{};
        if (!dladdr(address, &symbol) || !symbol.dli_sname) continue;
        char* readable = abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr);
        text.append("  at ").append(readable ? readable : symbol.dli_sname).append("\n");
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
