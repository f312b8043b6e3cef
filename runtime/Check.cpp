/*
 * Ends the process for a failed QZ_CHECK by aborting, not throwing, so no catch block can carry
 * on.
 */
#include "runtime/Check.h"

#include <cstdio>
#include <cstdlib>

namespace qz::detail {

void CheckFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "Check failed: %s (%s) at %s:%d\n", message, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace qz::detail
