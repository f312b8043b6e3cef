#pragma once

#include "frame/core/app/Build.h"
#include "frame/core/model/QZModel.h"
#include "runtime/json/Json.h"

namespace qz {

/// Where the servers are and what they said: the environments of the package, the addresses in use, and the remote
/// configurations with the state of their download.
class ConfigModel : public QZModel {
    QZ_TYPE(ConfigModel, QZModel, "QZClient.ConfigModel")

public:
    /// By the keys "loginUrl", "socketUrl", "cdnHostUrl", "hotupdateUrl" and "fileServiceUrl".
    using Environment = OrderedMap<std::string, std::string>;

    static constexpr const char* evnTestServer = "Evn_TEST_SERVER";
    static constexpr const char* evnGrayServer = "Evn_GRAY_SERVER";
    static constexpr const char* evnReleaseServer = "Evn_RELEASE_SERVER";
    static constexpr const char* evnPreviewServer = "Evn_PREVIEW_SERVER";
    static constexpr const char* evnDevServer = "Evn_DEV_SERVER";

    /// The folder of the configurations on the file service.
    static std::string CG_Wexlo_Folder;
    static constexpr const char* CG_Config = "Config.json";
    /// The names of the version records.
    static std::string CG_AndroidVersion();
    static std::string CG_iOSVersion();
    static std::string CG_WindowsVersion();
    static bool ConfigIsVersion(std::string_view config);

    static std::string CUR_VERSION() { return Build::resourceVersionName(); }
    static std::string PACK_VERSION() { return Build::packageVersionName(); }
    static std::string APP_VERSION() { return CUR_VERSION(); }
    static std::string GetAppVersion(const std::optional<std::string>& version) { return version.value_or(""); }

    /// Reads the environments from the built-in resource "ServerEnviromentsConfig".
    void InitServerEnvironments();
    /// Takes the addresses of the named environment; any other name takes those of the release one.
    void selectedUrl(const std::string& type);
    /// Reads the version files, and lists this platform's version record as the configuration to fetch.
    Routine InitVersionConfig();

    /// These tell the observers when the value changes.
    void SetTotalFileCount(int n) { Change(TotalFileCount, n); }
    void SetSuccFileCount(int n) { Change(SuccFileCount, n); }
    void SetErrorFileCount(int n) { Change(ErrorFileCount, n); }
    void SetRootDownloadError(bool failed) { Change(RootDownloadError, failed); }
    void SetDownloadingRootConfig(bool downloading) { Change(IsDownloadingRootConfig, downloading); }

    /// Null until it has arrived. Setting one always tells the observers.
    Json getRootConfig() const { return rootConfig; }
    void setRootConfig(const Json& config);
    Json getConfig(const std::string& key) const { return ConfigList.GetOr(key); }
    void setConfig(const std::string& key, const Json& config);

    const std::string& getRootConfigUrl() const { return rootConfigUrl; }
    const std::string& getJsonConfigBaseUrl() const { return jsonConfigBaseUrl; }
    std::string ToLog(std::string_view headLog) const;

    Environment Evn_DEV_SERVER, Evn_TEST_SERVER, Evn_GRAY_SERVER, Evn_PREVIEW_SERVER, Evn_RELEASE_SERVER;
    std::string curServerType;
    std::string loginUrl;
    std::string socketUrl;
    std::string cdnHostUrl;
    std::string hotupdateUrl;
    std::string fileServiceUrl;
    std::string remoteMapManifestConfigUrl;
    std::string rootConfigUrl;
    std::string jsonConfigBaseUrl;

    std::vector<std::string> ConfigNameList;
    OrderedMap<std::string, Json> ConfigList;
    /// Of the text of the last root configuration that was taken.
    std::int64_t RootConfigHashCode = 0;
    int TotalFileCount = 0;
    int SuccFileCount = 0;
    int ErrorFileCount = 0;
    bool RootDownloadError = false;
    bool IsDownloadingRootConfig = false;

protected:
    void OnConstructed() override { InitServerEnvironments(); }

private:
    template <class T>
    void Change(T& field, T value) {
        if (std::exchange(field, value) != value) notifyUpdateData(0);
    }

    Json rootConfig;
};

}  // namespace qz
