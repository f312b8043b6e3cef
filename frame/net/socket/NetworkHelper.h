#pragma once

#include <string>
#include <string_view>

namespace qz {

struct IPEndPoint {
    /// An IPv4 or IPv6 address in its canonical form.
    std::string Address;
    int Port = 0;

    bool operator==(const IPEndPoint&) const = default;
};

/// Names are not looked up: a host that is no IP address throws FormatException, and a port outside 0 to 65535
/// ArgumentOutOfRangeException.
class NetworkHelper {
public:
    static IPEndPoint ToIPEndPoint(std::string_view host, int port);
    /// "host:port", split at the last colon.
    static IPEndPoint ToIPEndPoint(std::string_view address);
};

}  // namespace qz
