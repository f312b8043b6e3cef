#pragma once

#include "client/config/ConfigModel.h"
#include "client/config/UpdateController.h"

namespace qz {

/// Asks the file service where the configurations are, and brings each into the ConfigModel: from the cache when
/// its address is unchanged, else by a download, or from the root answer itself.
class ConfigUpdateDownloader : public UpdateDownloader {
    QZ_TYPE(ConfigUpdateDownloader, UpdateDownloader, "QZClient.ConfigUpdateDownloader")

public:
    using ErrorCallback = Delegate<void(const std::string&)>;

    ConfigUpdateDownloader();

    void StartUpdate() override;
    bool isSuccessCompleted() const override;
    bool isErrorCompleted() const override;
    bool isDownloading() const override;
    void Dispose() override;

    /// For game code: fetches the configuration whose address is that member of the root configuration.
    void RequestDownload(const std::string& key, Action callback, ErrorCallback errorcall);

private:
    void StartDownloadImp();
    void OnRootAnswer(const std::string& text);
    void TakeRootConfig(const std::string& text);
    void OnRootFailure();
    void DownloadConfigs();
    void RequestDownloadConfig(const std::string& name, const std::string& url, Action callback,
                               ErrorCallback errorcall);
    void RemoveStaleFile(const std::string& stem, const std::string& current);

    const std::shared_ptr<ConfigModel> configModel;
    const std::string configPath;
    const std::string rootConfigPath = configPath + "rootConfig.json";
    const std::string jsonConfigPath = configPath + "json/";
    /// What the cache held when the last root configuration was taken.
    std::vector<std::string> oldfileList;
    /// With no name to fetch, the counters cannot tell.
    bool foundNothingToFetch_ = false;
};

/// The update of the remote configurations. Its failure is the event "ConfigRootUpdateFailed".
class ConfigUpdateController : public UpdateController {
    QZ_TYPE(ConfigUpdateController, UpdateController, "QZClient.ConfigUpdateController")

public:
    static constexpr const char* ConfigRootUpdateFailed = "ConfigRootUpdateFailed";

    void ShowRetryDialog() override;

protected:
    std::shared_ptr<UpdateDownloader> CreateUpdateDownloader() override { return New<ConfigUpdateDownloader>(); }
};

}  // namespace qz
