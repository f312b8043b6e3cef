#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "runtime/Delegate.h"

namespace qz::bench {

/// Defines a benchmark, run once in a process of its own, that measures what it needs and reports with the calls below.
#define QZ_BENCHMARK(name)                                                                    \
    static void name();                                                                       \
    [[maybe_unused]] static const bool name##Registered = ::qz::bench::Register(#name, name); \
    static void name()

/// Print a figure beside its bar, and whether it meets it.
void AtMost(const std::string& what, double figure, double bar, const std::string& unit);
void AtLeast(const std::string& what, double figure, double bar, const std::string& unit);
/// Prints a figure that has no bar of its own, such as that of a peer.
void Note(const std::string& what, double figure, const std::string& unit);

/// The wall time of the fastest of `runs` calls, which is the one least disturbed by the rest of the machine.
double BestSeconds(int runs, const Action& work);
/// How often the calling thread called operator new during `work`.
std::int64_t CountAllocations(const Action& work);
/// The most memory that the process has held so far.
double PeakMiB();

bool Register(const char* name, void (*body)());

}  // namespace qz::bench
