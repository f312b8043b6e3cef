#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "runtime/Exception.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz::test {
namespace {

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// The seconds that the process's main thread has spent ready to run while other work held every processor, as the
/// kernel counts them; 0 where it does not say.
double ReadQueuedSeconds(pid_t id) {
    try {
        const std::vector<std::string> fields =
            Split(Trim(ReadTextFile("/proc/" + std::to_string(id) + "/schedstat")), " ");
        return fields.size() >= 2 ? std::stod(fields[1]) / 1e9 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void PollUntil(double seconds, auto&& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const ProcessOptions& options) {
    std::vector<std::string> environment = options.environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name = Split(*entry, "=").front() + "=";
        const auto overrides = [&](const std::string& given) { return given.starts_with(name); };
        if (std::ranges::none_of(options.environment, overrides)) environment.emplace_back(*entry);
    }

    const File output(scratch_ / "output", File::Mode::Append);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDERR_FILENO);
    if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    const int error = posix_spawnp(&id_, command.at(0).c_str(), &actions, &attributes, Pointers(command).data(),
                                   Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw IOException("Cannot start " + command[0] + ": " + std::generic_category().message(error));
}

ChildProcess::~ChildProcess() {
    Wait(0);
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !exitCode_;
}

void ChildProcess::Signal(int signal) {
    if (IsRunning()) kill(id_, signal);
}

int ChildProcess::Wait(double seconds) {
    PollUntil(seconds, [&] { return !IsRunning(); });
    if (IsRunning()) kill(-id_, SIGKILL);
    Reap(0);
    return exitCode_.value_or(-1);
}

std::string ChildProcess::Output() const {
    return ReadTextFile(scratch_ / "output");
}

bool ChildProcess::WaitForOutput(std::string_view text, double seconds) {
    PollUntil(seconds, [&] { return !IsRunning() || Contains(Output(), text); });
    return Contains(Output(), text);
}

double ChildProcess::QueuedSeconds() {
    Reap(WNOHANG);
    return exitCode_ ? queuedAtEnd_ : ReadQueuedSeconds(id_);
}

void ChildProcess::Reap(int flags) {
    if (exitCode_) return;
    // Once it has ended, and before it is reaped, its counts can still be read.
    siginfo_t info{};
    if (waitid(P_PID, id_, &info, WEXITED | WNOWAIT | flags) != 0 || info.si_pid != id_) return;
    queuedAtEnd_ = ReadQueuedSeconds(id_);
    int status = 0;
    if (waitpid(id_, &status, 0) != id_) return;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string RunProgram(const std::vector<std::string>& command, const ProcessOptions& options) {
    ChildProcess process(command, options);
    // Without optimisation and under the sanitizers, a release of three versions takes its builder more than a
    // minute on a busy machine; a program that hangs is still ended, by the test's own time limit at the latest.
    if (const int code = process.Wait(600); code != 0) {
        throw IOException(Join(" ", command) + " exited with " + std::to_string(code) + ":\n" + process.Output());
    }
    return process.Output();
}

}  // namespace qz::test
