#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qz {

/// The hosts among which the attempts of a request take turns, and the URLs to which that applies. For any thread.
class HttpProxyConfig {
public:
    /// Host names, with or without a port, the preferred one first.
    static std::vector<std::string> ProxyServerList();
    static void SetProxyServerList(std::vector<std::string> hosts);
    /// A URL that contains one of these is proxyable.
    static std::vector<std::string> ProxyPathList();
    static void SetProxyPathList(std::vector<std::string> paths);

    static bool isProxyable(std::string_view Url);
    /// The URL on the host of that index, which wraps around. Unchanged when it already contains that host.
    static std::string GetProxyUrl(const std::string& Url, int ProxyIndex);
    /// Replaces every occurrence of the URL's domain.
    static std::string GetProxyUrl(const std::string& Url, std::string_view proxy);
    static std::string GetHightPriorityUrl(const std::string& Url);
    /// Host and port; none for a URL without a scheme.
    static std::optional<std::string> GetDomain(std::string_view Url);
};

}  // namespace qz
