#include "frame/net/socket/IpPollManager.h"

#include <algorithm>

#include "frame/core/device/Native.h"
#include "frame/core/io/BinaryStream.h"
#include "frame/core/util/TimeUtil.h"
#include "runtime/Numeric.h"

namespace qz {
namespace {

bool IsFresh(const IpPort& entry) {
    return entry.saveTime > TimeUtil::GetLocationTimeStamp() - IpPollManager::CACHE_EXPIRE_TIME;
}

}  // namespace

void IpPollManager::Init(std::string hostUrl, int port, std::vector<IpPort> ipPortList,
                         const std::string& cacheFilePath, bool needSaveCache) {
    HostUrl = std::move(hostUrl);
    Port = port;
    vecPollIpPortList = std::move(ipPortList);
    beNeedSaveInCache = needSaveCache;
    if (std::exchange(CACHE_FILE_PATH, cacheFilePath) != cacheFilePath) LoadCachedIpPort();
}

IpPort IpPollManager::GetNextIpPort() {
    const int count = CountOf(vecPollIpPortList);
    if (curIpPortIndex >= count) return {};
    return vecPollIpPortList[std::exchange(curIpPortIndex, (curIpPortIndex + 1) % count)];
}

int IpPollManager::SearchIpPortIndex(const IpPort& address) const {
    for (int i = 0; i < CountOf(vecPollIpPortList); ++i) {
        if (vecPollIpPortList[i].IsSameAddress(address)) return i;
    }
    return -1;
}

void IpPollManager::SetCurrConnectIpPort(const std::string& ip, int port) {
    if (!ip.empty()) connSucIpPort = {ip, port};
}

void IpPollManager::SetIpPortConnectSuccess(const std::string& ip, int port) {
    reset();
    if (ip.empty()) return;
    connSucIpPort = {ip, port};
    const int index = SearchIpPortIndex(connSucIpPort);
    if (index < 0) return vecPollIpPortList.push_back(connSucIpPort);
    curIpPortIndex = index;
}

std::optional<IpPort> IpPollManager::CheckNetWorkTypeHasCacheIpPort(const std::string& type) const {
    const auto found = std::ranges::find(vecCachedIpPortList, type, &IpPort::netWorkType);
    return found == vecCachedIpPortList.end() ? std::nullopt : std::optional(*found);
}

IpPort IpPollManager::GetCacheMatchIpPort() const {
    if (!beNeedSaveInCache) return {};
    const std::string type = Native::GetNetWorkType();
    for (const IpPort& entry : vecCachedIpPortList) {
        if (entry.netWorkType == type && entry.apnType == 0 && IsFresh(entry)) return entry;
    }
    return {};
}

void IpPollManager::SaveIpPortToCache(const IpPort& address) {
    if (!beNeedSaveInCache) return;
    const IpPort entry{address.ip, address.port, TimeUtil::GetLocationTimeStamp(), 0, Native::GetNetWorkType()};
    auto& cached = vecCachedIpPortList;
    if (const auto old = std::ranges::find(cached, entry.netWorkType, &IpPort::netWorkType); old != cached.end()) {
        if (old->IsSameAddress(entry) && IsFresh(*old)) return;
        *old = entry;
    } else {
        if (CountOf(cached) >= MAX_CACHE_IP_PORT) cached.erase(std::ranges::min_element(cached, {}, &IpPort::saveTime));
        cached.push_back(entry);
    }
    if (!CACHE_FILE_PATH.empty()) WriteCache();
}

void IpPollManager::LoadCachedIpPort() {
    vecCachedIpPortList.clear();
    if (!FileExists(CACHE_FILE_PATH)) return;
    try {
        BinaryReader reader(OpenFileStream(CACHE_FILE_PATH, FileMode::Open, FileAccess::Read));
        const int count = reader.ReadInt32();
        if (count > MAX_CACHE_IP_PORT) return;
        for (int i = 0; i < count; ++i) {
            vecCachedIpPortList.push_back({.ip = reader.ReadString(),
                                           .port = reader.ReadInt32(),
                                           .saveTime = reader.ReadInt64(),
                                           .apnType = reader.ReadInt32(),
                                           .netWorkType = reader.ReadString()});
        }
    } catch (const std::exception& error) {
        Log::Error(ExceptionText(error));
    }
}

void IpPollManager::WriteCache() const {
    try {
        const auto file = std::make_shared<AtomicFile>(CACHE_FILE_PATH);
        BinaryWriter writer(FileStream(file, &file->Content()));
        writer.Write(CountOf(vecCachedIpPortList));
        for (const IpPort& entry : vecCachedIpPortList) {
            writer.Write(entry.ip);
            writer.Write(entry.port);
            writer.WriteInt64(entry.saveTime);
            writer.Write(entry.apnType);
            writer.Write(entry.netWorkType);
        }
        file->Commit();
    } catch (const std::exception& error) {
        Log::Error(ExceptionText(error));
    }
}

}  // namespace qz
