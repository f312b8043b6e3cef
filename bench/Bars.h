#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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
/// The fastest wall time of each piece of work, timed one after the other `rounds` times, so that all of them meet the
/// machine's changing speed alike. `prepare`, when given, runs untimed before each.
std::vector<double> BestSecondsInTurns(int rounds, const std::vector<Action>& works, const Action& prepare = nullptr);
/// Prints the machine's load average over the last minute, which wall times of whole programs depend on.
void NoteLoad(const std::string& moment);
/// How often the calling thread called operator new during `work`.
std::int64_t CountAllocations(const Action& work);
/// The most memory that the process has held so far.
double PeakMiB();

bool Register(const char* name, void (*body)());

}  // namespace qz::bench
