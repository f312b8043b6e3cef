#pragma once

#include "runtime/text/Format.h"

namespace qz {

/// The debug trace of the action system: standard error in a debug build, nowhere otherwise. It bypasses the console
/// and the log file.
class CCLog {
public:
    static void Log(std::string_view message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
    /// A failed condition is traced and has no other effect.
    static void Assert(bool condition, std::string_view message) {
        if (!condition) Log("Assertion failed: {0}", message);
    }
};

}  // namespace qz
