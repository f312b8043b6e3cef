/*
 * Holds the process-wide network settings: a mutex guards the path of the trust file, as a string
 * must not be read while it changes, and an atomic suffices for the connection count.
 */
#include "engine/net/Network.h"

#include <atomic>
#include <mutex>

#include "runtime/Immortal.h"

namespace qz::engine {
namespace {

struct Trust {
    std::mutex mutex;
    std::string file;
};

Trust& CurrentTrust() {
    static Immortal<Trust> trust;
    return *trust;
}

std::atomic<int> maxHostConnections = 0;

}  // namespace

std::string Network::TrustFile() {
    const std::scoped_lock lock(CurrentTrust().mutex);
    // The copy is made before the lock is released.
    return CurrentTrust().file;
}

void Network::SetTrustFile(std::string path) {
    const std::scoped_lock lock(CurrentTrust().mutex);
    CurrentTrust().file = std::move(path);
}

int Network::MaxHostConnections() {
    return maxHostConnections;
}

void Network::SetMaxHostConnections(int count) {
    maxHostConnections = count;
}

}  // namespace qz::engine
