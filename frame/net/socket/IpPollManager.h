#pragma once

#include "frame/core/object/Singleton.h"

namespace qz {

/// A server address. With ip "" and port 0 it stands for none.
struct IpPort {
    std::string ip;
    int port = 0;
    /// By TimeUtil::GetLocationTimeStamp.
    std::int64_t saveTime = 0;
    int apnType = 0;
    /// The kind of network on which it was good.
    std::string netWorkType;

    bool IsSameAddress(const IpPort& other) const { return ip == other.ip && port == other.port; }
};

/// Hands out game-server addresses in turn, and keeps in a file the last good one of each kind of network.
/// It opens no connection itself. File errors are logged, never thrown. Main thread only.
class IpPollManager : public Object, public Singleton<IpPollManager> {
    QZ_TYPE(IpPollManager, Object, "QZFrame.IpPollManager")

public:
    static constexpr int MAX_CACHE_IP_PORT = 20;
    /// Seconds.
    static constexpr int CACHE_EXPIRE_TIME = 86400;

    /// Reads the cache file the first time, and when its path has changed.
    void Init(std::string hostUrl, int port, std::vector<IpPort> ipPortList, const std::string& cacheFilePath,
              bool needSaveCache);
    const std::string& GetHostUrl() const { return HostUrl; }
    int GetHostPort() const { return Port; }

    /// Round robin.
    IpPort GetNextIpPort();
    void reset() { curIpPortIndex = 0; }
    /// -1 when it is not in the poll list.
    int SearchIpPortIndex(const IpPort& address) const;

    /// An empty ip is ignored.
    void SetCurrConnectIpPort(const std::string& ip, int port);
    /// Also makes it the next to be handed out. An unknown one is appended, and the turn starts afresh.
    void SetIpPortConnectSuccess(const std::string& ip, int port);
    const std::string& GetConnSuccessIp() const { return connSucIpPort.ip; }
    int GetConnSuccessPort() const { return connSucIpPort.port; }

    std::optional<IpPort> CheckNetWorkTypeHasCacheIpPort(const std::string& type) const;
    /// The address saved within the last day on the present kind of network, or an empty one.
    IpPort GetCacheMatchIpPort() const;
    /// In a full cache, a new kind of network takes the place of the oldest entry.
    void SaveIpPortToCache(const IpPort& address);

private:
    void LoadCachedIpPort();
    void WriteCache() const;

    std::string HostUrl;
    int Port = 0;
    std::vector<IpPort> vecPollIpPortList;
    int curIpPortIndex = 0;
    IpPort connSucIpPort;
    std::vector<IpPort> vecCachedIpPortList;
    std::string CACHE_FILE_PATH;
    bool beNeedSaveInCache = false;
};

}  // namespace qz
