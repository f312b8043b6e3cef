/*
 * Runs a scripted Python server as a child process, turns the options into its command line and
 * learns its port from what it prints. The constructor ends only when that port is known, so the
 * URL can be used at once.
 */
#include "tests/support/GamePeer.h"

#include <csignal>

#include "runtime/Exception.h"
#include "runtime/text/Parse.h"

namespace qz::test {

GamePeer::GamePeer(const Options& options) {
    std::vector<std::string> command{"/usr/bin/python3", QZ_SOURCE_DIR "/tests/support/game_peer.py", "--port",
                                     std::to_string(options.port)};
    if (!options.key.empty()) command.insert(command.end(), {"--key", options.key});
    if (!options.answersHeartbeats) command.emplace_back("--no-heartbeat");
    if (options.isQuiet) command.emplace_back("--quiet");
    if (!options.certificate.empty()) {
        command.insert(command.end(), {"--certificate", options.certificate, "--key-file", options.keyFile});
        scheme_ = "wss";
    }
    process_.emplace(command, ProcessOptions{.environment = {"PYTHONPATH=" QZ_GAME_MESSAGES_PY_DIR}});
    if (!process_->WaitForOutput("port ")) throw IOException("The game peer did not start: " + process_->Output());
    const std::string output = process_->Output();
    const std::size_t start = output.find("port ") + 5;
    port_ = Parse<int>(output.substr(start, output.find('\n', start) - start));
}

void GamePeer::Kill() {
    // Signal does nothing if the process has already ended. Wait then reaps it, so it is gone when
    // this returns.
    process_->Signal(SIGKILL);
    process_->Wait();
}

}  // namespace qz::test
