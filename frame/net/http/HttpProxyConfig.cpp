/*
 * Keeps one list of hosts and one of path texts for the whole process, and rewrites URLs from them
 * by plain text search. Each list has its own lock, and the URL functions work on a copy, so a
 * list that is replaced meanwhile affects only later calls. GetProxyUrl does not ask isProxyable,
 * so a caller that cares has to ask first.
 */
#include "frame/net/http/HttpProxyConfig.h"

#include <algorithm>
#include <mutex>

#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

class SharedList {
public:
    // Copies under the lock, so that the caller can walk the result without holding it.
    std::vector<std::string> Copy() {
        const std::scoped_lock lock(mutex_);
        return entries_;
    }

    void Replace(std::vector<std::string> entries) {
        const std::scoped_lock lock(mutex_);
        entries_ = std::move(entries);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> entries_;
};

struct Lists {
    SharedList servers;
    SharedList paths;
};

Lists& Current() {
    static Immortal<Lists> lists;
    return *lists;
}

}  // namespace

std::vector<std::string> HttpProxyConfig::ProxyServerList() {
    return Current().servers.Copy();
}

void HttpProxyConfig::SetProxyServerList(std::vector<std::string> hosts) {
    Current().servers.Replace(std::move(hosts));
}

std::vector<std::string> HttpProxyConfig::ProxyPathList() {
    return Current().paths.Copy();
}

void HttpProxyConfig::SetProxyPathList(std::vector<std::string> paths) {
    Current().paths.Replace(std::move(paths));
}

bool HttpProxyConfig::isProxyable(std::string_view Url) {
    return std::ranges::any_of(ProxyPathList(), [&](const std::string& path) { return Contains(Url, path); });
}

std::string HttpProxyConfig::GetProxyUrl(const std::string& Url, int ProxyIndex) {
    const std::vector<std::string> hosts = ProxyServerList();
    // Both checks must precede the modulo: a negative index would become a huge unsigned number,
    // and an empty list would mean a division by zero. With three hosts, index 4 takes hosts[1].
    if (ProxyIndex < 0 || hosts.empty()) return Url;
    const std::string& host = hosts[ProxyIndex % hosts.size()];
    return host.empty() || Contains(Url, host) ? Url : GetProxyUrl(Url, host);
}

std::string HttpProxyConfig::GetProxyUrl(const std::string& Url, std::string_view proxy) {
    const std::optional<std::string> domain = GetDomain(Url);
    return domain ? Replace(Url, *domain, proxy) : Url;
}

std::string HttpProxyConfig::GetHightPriorityUrl(const std::string& Url) {
    const std::vector<std::string> hosts = ProxyServerList();
    return hosts.empty() ? Url : GetProxyUrl(Url, hosts.front());
}

std::optional<std::string> HttpProxyConfig::GetDomain(std::string_view Url) {
    constexpr std::string_view kAfterScheme = "://";
    const std::size_t schemeEnd = Url.find(kAfterScheme);
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const std::string_view rest = Url.substr(schemeEnd + kAfterScheme.size());
    // A rest of "host:8080/a/b" gives "host:8080". Without a further slash, find returns npos and
    // substr takes the whole rest.
    return std::string(rest.substr(0, rest.find('/', 1)));
}

}  // namespace qz
