#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"
#include "runtime/io/Bytes.h"

namespace qz {

/// The two content hosts, and the order in which the HTTP service tries them. The order lasts across runs.
class CDNModel : public QZModel {
    QZ_TYPE(CDNModel, QZModel, "QZClient.CDNModel")

public:
    /// Takes the stored order, or else puts the CDN first.
    void Init();
    void SetCDNPriorityList(std::vector<std::string> list);
    void loadFormCache();
    void saveToCache();

    /// Whether requests for resources may switch between the hosts.
    bool TestEnble = true;
    /// Placeholders, which the launcher replaces with its settings.
    std::string CDN1 = "cdn.example.com";
    std::string OriginSite = "origin.example.com";
    std::string resourceUrl = "https://" + OriginSite + "/";
    std::string NetTestSpeedUrl = "https://" + OriginSite + "/Test/init.bin";
    /// Empty until it is known.
    std::vector<std::string> CDNPriorityList;
};

/// Ranks the content hosts by which of them answers first.
class CDNController : public QZController {
    QZ_TYPE(CDNController, QZController, "QZClient.CDNController")

public:
    /// The index is -1, and the rest empty, when every request failed.
    using ResultCallback = Delegate<void(int index, const std::string& fastURL, const Bytes& data)>;

    CDNController();

    /// Puts the remembered order to use at once, and starts the probe that renews it.
    void StartInitCDNPriority();
    /// Asks for all at once and answers once.
    void ConcurrentRequest(const std::vector<std::string>& testURLList, ResultCallback resultCB);
    void UpdateCDNConfig(const std::string& fastURL);

private:
    /// The URL on the CDN and on the origin site.
    std::vector<std::string> OnBothHosts(const std::string& url) const;

    std::shared_ptr<CDNModel> cdnModel;
};

}  // namespace qz
