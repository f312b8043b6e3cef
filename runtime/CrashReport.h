#pragma once

namespace qz {

/// What a process leaves behind when its code crashes. Any thread; a fatal signal of any thread is reported.
class CrashReport {
public:
    /// Whether this build leaves crashes to a sanitizer, which reports them in its own words; `Install` does nothing
    /// then.
#if defined(__has_feature)
    static constexpr bool kLeftToSanitizer = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
    static constexpr bool kLeftToSanitizer = false;
#endif

    /// From then on a fatal signal (a bad access, an abort, an illegal instruction or arithmetic) writes its name and
    /// the stack, with the names of the functions of loaded modules, to standard error and to the log file, and then
    /// ends the process by that signal, as it would have ended. Does nothing under a sanitizer, which reports them
    /// itself. Once per process; later calls do nothing.
    static void Install();

    /// The open file that reports go to besides standard error; -1 for none.
    static void SetLogDescriptor(int descriptor);
};

}  // namespace qz
