// The file in which the last good game-server address of each kind of network is kept. Whatever it holds, a new
// address saved over it is the one that the next start reads back.

#include <cstdio>

#include "frame/net/socket/IpPollManager.h"
#include "fuzz/FuzzSupport.h"

using namespace qz;

namespace {

std::shared_ptr<IpPollManager> ReadCache(const std::string& path) {
    const auto manager = New<IpPollManager>();
    manager->Init("game.example.com", 4000, {{.ip = "10.0.0.1", .port = 4000}}, path, true);
    return manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::Sandbox& engine = fuzz::Engine();
    fuzz::ForgetLogs();
    const std::string path = engine.folder / "ipcache";
    WriteAtomically(path, fuzz::Input(data, size));

    const auto manager = ReadCache(path);
    manager->GetCacheMatchIpPort();
    manager->GetNextIpPort();
    manager->SaveIpPortToCache({.ip = "10.0.0.2", .port = 4001});

    const IpPort saved = ReadCache(path)->GetCacheMatchIpPort();
    if (saved.ip != "10.0.0.2" || saved.port != 4001) {
        std::fprintf(stderr, "A saved address was not read back: \"%s\" %d\n", saved.ip.c_str(), saved.port);
        std::abort();
    }
    return 0;
}
