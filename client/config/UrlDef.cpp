#include "client/config/UrlDef.h"

#include "client/config/ConfigModel.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/Immortal.h"

namespace qz {
namespace {

std::shared_ptr<ConfigModel> Config() {
    return InstanceManager::GetModel<ConfigModel>();
}

std::shared_ptr<I_IpPort>& Current() {
    static Immortal<std::shared_ptr<I_IpPort>> addresses;
    return *addresses;
}

}  // namespace

std::string OfficialIpProt::ip() const {
    return Config()->loginUrl;
}

void OfficialIpProt::SetIp(std::string address) {
    Config()->loginUrl = std::move(address);
}

std::string OfficialIpProt::ws_address() const {
    return Config()->socketUrl;
}

void OfficialIpProt::SetWsAddress(std::string address) {
    Config()->socketUrl = std::move(address);
}

TestIpPort::TestIpPort(Network network) {
    const auto& environment = network == Network::Outer ? Config()->Evn_TEST_SERVER : Config()->Evn_DEV_SERVER;
    feedbackIp_ = ip_ = environment.GetOr("loginUrl");
    wsAddress_ = environment.GetOr("socketUrl");
}

std::shared_ptr<I_IpPort> UrlDef::ipport() {
    if (!Current()) Current() = New<OfficialIpProt>();
    return Current();
}

void UrlDef::SetIpport(std::shared_ptr<I_IpPort> addresses) {
    Current() = std::move(addresses);
}

}  // namespace qz
