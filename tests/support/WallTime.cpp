/*
 * Stretches a time limit by a factor read from the environment once and then kept for the life of
 * the process.
 */
#include "tests/support/WallTime.h"

#include <cstdlib>

#include "runtime/Exception.h"
#include "runtime/text/Parse.h"

namespace qz::test {

double WallSeconds(double seconds) {
    static const double factor = [] {
        const char* setting = std::getenv("QZ_TIME_FACTOR");
        const double value = setting ? Parse<double>(setting) : 1;
        // Written as a negation so that NaN, which fails every comparison, is refused too.
        if (!(value >= 1)) throw FormatException("QZ_TIME_FACTOR must be a number of at least 1");
        return value;
    }();
    return seconds * factor;
}

}  // namespace qz::test
