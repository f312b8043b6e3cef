#include "frame/net/socket/NetworkHelper.h"

#include <arpa/inet.h>

#include "runtime/text/Parse.h"

namespace qz {

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view host, int port) {
    if (port < 0 || port > 65535) throw ArgumentOutOfRangeException("No such port: " + std::to_string(port));
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string text(host);
    for (const int family : {AF_INET, AF_INET6}) {
        in6_addr address;
        char canonical[INET6_ADDRSTRLEN];
        if (inet_pton(family, text.c_str(), &address) != 1) continue;
        return {inet_ntop(family, &address, canonical, sizeof canonical), port};
    }
    throw FormatException("\"" + text + "\" is not an IP address");
}

IPEndPoint NetworkHelper::ToIPEndPoint(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) throw FormatException("\"" + std::string(address) + "\" has no port");
    return ToIPEndPoint(address.substr(0, colon), Parse<int>(address.substr(colon + 1)));
}

}  // namespace qz
