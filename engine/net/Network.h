#pragma once

#include <string>

namespace qz::engine {

/// Settings that every connection of the process shares, for any thread. A change holds for later requests.
class Network {
public:
    /// A PEM file of roots that are trusted beside the platform's; empty for none.
    static std::string TrustFile();
    static void SetTrustFile(std::string path);

    /// Web requests beyond this many to one host wait their turn. 0, as at first, is no limit.
    static int MaxHostConnections();
    static void SetMaxHostConnections(int count);
};

}  // namespace qz::engine
