/*
 * Runs each registered benchmark in a forked child and prints its figures from there, while the
 * parent learns only the exit status. A missed bar is printed but does not make the program fail;
 * a child that ends badly does. The timing helpers keep the fastest run, and allocations are
 * counted by replacing the global operator new.
 */
#include "bench/Bars.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/io/File.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace {

// One counter per thread, so work on other threads does not show in CountAllocations.
thread_local std::int64_t allocations = 0;

}  // namespace

// A size of zero is raised to 1, because malloc(0) may return null and would then be taken for a
// lack of memory. The standard array form ends up here too, so arrays are counted as well.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace qz::bench {
namespace {

void Print(const std::string& what, double figure, const std::string& unit) {
    std::printf("  %-72s %12.5g %-8s", what.c_str(), figure, unit.c_str());
}

/// The engine and the framework are set up once per process, so each benchmark gets its own.
bool RunApart(void (*body)()) {
    // Text still in the buffer would be copied into the child by fork and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        body();
        std::fflush(stdout);
        // _exit runs no exit handlers or static destructors and flushes no streams, hence the
        // flush just before.
        _exit(0);
    }
    int status = 0;
    // A failed fork gives -1 and so false. The status is 0 only for a child that exited with 0, so
    // one killed by a signal counts as failed too.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

/// The figures say more than the time that a whole benchmark took, so only failures are reported.
class FailureReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred) continue;
            std::printf("  FAILED: %s\n", run.error_message.c_str());
            failed = true;
        }
    }

    bool failed = false;
};

}  // namespace

void AtMost(const std::string& what, double figure, double bar, const std::string& unit) {
    Print(what, figure, unit);
    std::printf(" bar <= %-8.5g %s\n", bar, figure <= bar ? "met" : "MISSED");
}

void AtLeast(const std::string& what, double figure, double bar, const std::string& unit) {
    Print(what, figure, unit);
    std::printf(" bar >= %-8.5g %s\n", bar, figure >= bar ? "met" : "MISSED");
}

void Note(const std::string& what, double figure, const std::string& unit) {
    Print(what, figure, unit);
    std::printf("\n");
}

double BestSeconds(int runs, const Action& work) {
    // Also the result when `runs` is 0: 3,600 seconds.
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

// Goes through the whole list in each round: three works and five rounds run as A B C, A B C and
// so on, with 15 calls of `prepare`.
std::vector<double> BestSecondsInTurns(int rounds, const std::vector<Action>& works, const Action& prepare) {
    std::vector<double> best(works.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            if (prepare) prepare();
            best[i] = std::min(best[i], BestSeconds(1, works[i]));
        }
    }
    return best;
}

void NoteLoad(const std::string& moment) {
    Note("load average over the last minute, " + moment, Parse<double>(Split(ReadTextFile("/proc/loadavg"), " ").at(0)),
         "");
}

std::int64_t CountAllocations(const Action& work) {
    const std::int64_t before = allocations;
    work();
    return allocations - before;
}

double PeakMiB() {
    // The kernel gives this peak in kB, so 204800 becomes 200. It does not fall when memory is
    // freed, so the difference of two readings shows only growth beyond the earlier peak.
    return Parse<double>(Regex(R"(VmHWM:\s+(\d+))").Find(ReadTextFile("/proc/self/status"))->Group(1).value) / 1024;
}

bool Register(const char* name, void (*body)()) {
    const auto run = [name, body](benchmark::State& state) {
        std::printf("%s\n", name);
        while (state.KeepRunning()) {
            if (!RunApart(body)) state.SkipWithError("the benchmark's process did not finish");
        }
    };
    // One iteration is fixed here, as the library would otherwise repeat the body to reach its
    // minimum time. The result gives the macro's static a value to be initialised with, which is
    // what registers the benchmark before main.
    return benchmark::RegisterBenchmark(name, run)->Iterations(1) != nullptr;
}

}  // namespace qz::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    qz::bench::FailureReporter reporter;
    // The library returns how many benchmarks it ran, so a filter that matches none also ends in a
    // non-zero exit code.
    return benchmark::RunSpecifiedBenchmarks(&reporter) == 0 || reporter.failed;
}
