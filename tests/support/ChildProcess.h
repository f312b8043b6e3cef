#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace qz::test {

struct ProcessOptions {
    /// The working folder; empty keeps ours.
    std::string folder;
    /// "NAME=value" entries that go before our own.
    std::vector<std::string> environment;
};

/// Another program, started without a shell. It is killed, with its own children, when this goes.
class ChildProcess {
public:
    /// The program, found on the PATH, and its arguments. Throws IOException when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command, const ProcessOptions& options = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id_; }
    bool IsRunning();
    /// To the program alone, as the system stops an app; its own children, a sanitizer's symbolizer among them, are
    /// its to end.
    void Signal(int signal);
    /// The exit code, or 128 + the signal that ended it. After `seconds` of wall time it is killed.
    int Wait(double seconds = 120);
    /// The seconds that its main thread has waited for a processor while it was ready to run, so far or until it
    /// ended: what a busy machine adds to its wall time.
    double QueuedSeconds();
    /// Standard output and error so far, together.
    std::string Output() const;
    /// False when it ends, or `seconds` pass, without having written the text.
    [[nodiscard]] bool WaitForOutput(std::string_view text, double seconds = 30);

private:
    void Reap(int flags);

    TempFolder scratch_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
    double queuedAtEnd_ = 0;
};

/// Runs a program to its end and returns its output. Throws IOException, with that output, unless it exits with 0.
std::string RunProgram(const std::vector<std::string>& command, const ProcessOptions& options = {});

}  // namespace qz::test
