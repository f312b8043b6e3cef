#pragma once

namespace qz::test {

/// A bar of wall time that a test sets on a program, stretched by QZ_TIME_FACTOR (1 when unset), which the sanitizer
/// presets set because their builds run several times slower. Throws FormatException when it is not a number.
double WallSeconds(double seconds);

}  // namespace qz::test
