#pragma once

/// QZ_CHECK(condition, message): an invariant of the project's own code, which no input from outside can break.
/// Builds with sanitizers compile it in (QZ_CHECKS) and end the process with the message where it fails, so that their
/// tests stop at the fault; other builds compile it out, condition and all. Misuse by a caller still throws.
#ifdef QZ_CHECKS
#define QZ_CHECK(condition, message) \
    ((condition) ? static_cast<void>(0) : ::qz::detail::CheckFailed(#condition, message, __FILE__, __LINE__))
#else
#define QZ_CHECK(condition, message) static_cast<void>(0)
#endif

namespace qz {

/// Whether this build compiles QZ_CHECK in.
#ifdef QZ_CHECKS
inline constexpr bool kChecksCompiledIn = true;
#else
inline constexpr bool kChecksCompiledIn = false;
#endif

namespace detail {
/// Prints "Check failed: " with the message, the condition and where it stands, then aborts.
[[noreturn]] void CheckFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace detail

}  // namespace qz
