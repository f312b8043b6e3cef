/*
 * Puts the remembered host order into the HTTP proxy settings, then races one request per host and
 * saves the order that the winner implies. The list lives in the model, in the preferences and in
 * HttpProxyConfig, and SetCDNPriorityList brings all three into line. StartInitCDNPriority drives
 * it: load, start the race, then allow switching for the resource paths.
 */
#include "client/config/CDNController.h"

#include "engine/platform/Preferences.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/http/HttpProxyConfig.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/text/Text.h"

namespace qz {

using engine::Preferences;

namespace {

constexpr const char* kPriorityKey = "_CDNPriorityList_";

}  // namespace

void CDNModel::Init() {
    loadFormCache();
    if (CDNPriorityList.empty()) SetCDNPriorityList({CDN1, OriginSite});
}

void CDNModel::SetCDNPriorityList(std::vector<std::string> list) {
    CDNPriorityList = std::move(list);
    saveToCache();
}

void CDNModel::loadFormCache() {
    const std::string stored = Preferences::GetString(kPriorityKey);
    CDNPriorityList = stored.empty() ? std::vector<std::string>() : Split(stored, "|");
    HttpProxyConfig::SetProxyServerList(CDNPriorityList);
}

void CDNModel::saveToCache() {
    HttpProxyConfig::SetProxyServerList(CDNPriorityList);
    // Deleting the key makes the next load yield an empty list, which sends Init to its default
    // order.
    CDNPriorityList.empty() ? Preferences::DeleteKey(kPriorityKey)
                            : Preferences::SetString(kPriorityKey, Join("|", CDNPriorityList));
}

CDNController::CDNController() : cdnModel(InstanceManager::GetModel<CDNModel>()) {}

std::vector<std::string> CDNController::OnBothHosts(const std::string& url) const {
    return {HttpProxyConfig::GetProxyUrl(url, cdnModel->CDN1), HttpProxyConfig::GetProxyUrl(url, cdnModel->OriginSite)};
}

void CDNController::StartInitCDNPriority() {
    cdnModel->Init();
    // Nothing is proxyable while the probes start, so that each goes to its own host.
    HttpProxyConfig::SetProxyPathList({});
    ConcurrentRequest(OnBothHosts(cdnModel->NetTestSpeedUrl),
                      {this, [this](int, const std::string& fastURL, const Bytes&) { UpdateCDNConfig(fastURL); }});
    // With TestEnble off the path list stays empty.
    if (cdnModel->TestEnble) HttpProxyConfig::SetProxyPathList(OnBothHosts(cdnModel->resourceUrl));
}

void CDNController::ConcurrentRequest(const std::vector<std::string>& testURLList, ResultCallback resultCB) {
    if (testURLList.empty()) return resultCB(-1, {}, {});
    struct Race {
        ResultCallback unanswered;
        std::size_t running;

        void Answer(int index, const std::string& url, const Bytes& data) {
            // The first answer takes the callback out and leaves null, so later ones find nothing
            // to call.
            if (const ResultCallback callback = std::exchange(unanswered, nullptr)) callback(index, url, data);
        }
    };
    const auto race = std::make_shared<Race>(std::move(resultCB), testURLList.size());
    for (int index = 0; const std::string& url : testURLList) {
        // The first URL captures index 0, the second 1.
        const auto succeed = [race, index = index++, url](const Bytes& data) { race->Answer(index, url, data); };
        const auto fail = [race](const std::string&) {
            // Only failures count down: with two URLs one failure leaves 1, and the race stays
            // open for the other.
            if (--race->running == 0) race->Answer(-1, {}, {});
        };
        HttpRequestService::HttpGetRequestBytes(url, succeed, 0, fail);
    }
}

void CDNController::UpdateCDNConfig(const std::string& fastURL) {
    std::vector<std::string> order{cdnModel->CDN1, cdnModel->OriginSite};
    // A race without a winner also comes here, with an empty URL.
    if (HttpProxyConfig::GetDomain(fastURL) == cdnModel->OriginSite) std::ranges::reverse(order);
    cdnModel->SetCDNPriorityList(std::move(order));
}

}  // namespace qz
