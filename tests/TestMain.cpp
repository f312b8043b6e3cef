// The entry of every test program. Each test runs in a process of its own, as CTest runs them, also when one run
// selects several: the engine, the framework's services and the loaded game code are process-wide and are never
// torn down between tests.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// Set in the environment of the process that runs one test.
constexpr const char* kOneTest = "QZ_TEST_ONE_PER_PROCESS";

/// Starts the program with the arguments and our environment, plus the mark; its output goes to `output` when that
/// is a descriptor, else to ours. Gives its exit code, or 128 + the signal that ended it.
int Run(const std::vector<std::string>& arguments, int output = -1) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::string mark = std::string(kOneTest) + "=1";
    std::vector<char*> environment{mark.data()};
    for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
    environment.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int failed = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return 127;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// The full names of the tests that the filter selects, as the program lists them.
std::vector<std::string> Selected(const std::string& program, const std::string& filter) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    std::string listing;
    {
        const int writeEnd = pipeEnds[1];
        // The child writes into the pipe while we read it; the listing of a program is small, but may not fit.
        pid_t reader = fork();
        if (reader == 0) {
            close(pipeEnds[0]);
            _exit(Run({program, "--gtest_list_tests", "--gtest_filter=" + filter}, writeEnd));
        }
        close(writeEnd);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) listing.append(buffer, got);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(reader, &status, 0);
    }
    // "Suite." lines, then "  Name" lines; a comment after "#" gives a parameter.
    std::vector<std::string> names;
    std::string suite;
    std::size_t start = 0;
    for (std::size_t end; (end = listing.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = listing.substr(start, end - start);
        line = line.substr(0, line.find("  #"));
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line.substr(0, line.find(' '));
            continue;
        }
        names.push_back(suite + line.substr(line.find_first_not_of(' ')));
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const std::string filter = GTEST_FLAG_GET(filter);
    // One test named exactly, a listing, or the run of one test itself.
    if (std::getenv(kOneTest) || GTEST_FLAG_GET(list_tests) || filter.find_first_of("*?:-") == std::string::npos) {
        return RUN_ALL_TESTS();
    }
    std::vector<std::string> passOn;
    for (std::size_t i = 1; i < given.size(); ++i) {
        if (!given[i].starts_with("--gtest_filter=")) passOn.push_back(given[i]);
    }
    std::vector<std::string> failed;
    const std::vector<std::string> names = Selected(given[0], filter);
    for (const std::string& name : names) {
        std::vector<std::string> arguments{given[0]};
        arguments.insert(arguments.end(), passOn.begin(), passOn.end());
        arguments.push_back("--gtest_filter=" + name);
        if (Run(arguments) != 0) failed.push_back(name);
    }
    std::cout << "[==========] " << names.size() << " tests, each in a process of its own; " << failed.size()
              << " failed.\n";
    for (const std::string& name : failed) std::cout << "[  FAILED  ] " << name << "\n";
    return failed.empty() ? 0 : 1;
}
