/*
 * Holds the server environments, switches the addresses in use between them, and names the version
 * record of the running platform. The environments are read on construction; selectedUrl then
 * copies one of them into the plain address fields, so a later change to an environment shows only
 * after another call. InitVersionConfig fills ConfigNameList, which the configuration download
 * reads, so it has to finish before that download starts.
 */
#include "client/config/ConfigModel.h"

#include "engine/assets/Resources.h"
#include "frame/core/app/ServerEnviromentsConfig.h"
#include "frame/core/log/Log.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

// These keys must match the ones that selectedUrl looks up.
ConfigModel::Environment ToEnvironment(const ServerEnviromentData& data) {
    return {{"loginUrl", data.loginURL},
            {"socketUrl", data.gateURL},
            {"cdnHostUrl", data.cdnHostURL},
            {"hotupdateUrl", data.hotupdateURL},
            {"fileServiceUrl", data.fileServiceURL}};
}

}  // namespace

std::string ConfigModel::CG_Wexlo_Folder = "qzframe_config";

std::string ConfigModel::CG_AndroidVersion() {
    return Format("CF_AndroidVersion_{0}.json", Build::assemblyVersionName());
}

std::string ConfigModel::CG_iOSVersion() {
    return Format("CF_iOSVersion_{0}.json", Build::assemblyVersionName());
}

std::string ConfigModel::CG_WindowsVersion() {
    // There is no underscore before the version here: 1.2.0 gives CF_WindowsVersion1.2.0.json, but
    // CF_AndroidVersion_1.2.0.json on Android.
    return Format("CF_WindowsVersion{0}.json", Build::assemblyVersionName());
}

bool ConfigModel::ConfigIsVersion(std::string_view config) {
    // Checks the names of all three platforms, not just the running one.
    return EqualsIgnoreCase(config, CG_AndroidVersion()) || EqualsIgnoreCase(config, CG_iOSVersion()) ||
           EqualsIgnoreCase(config, CG_WindowsVersion());
}

void ConfigModel::InitServerEnvironments() {
    const auto settings = engine::Resources::Load<ServerEnviromentsConfig>("ServerEnviromentsConfig");
    if (!settings) return Log::Error("需要设置服务器环境");
    Evn_TEST_SERVER = ToEnvironment(settings->Evn_TEST_SERVER);
    Evn_DEV_SERVER = ToEnvironment(settings->Evn_DEV_SERVER);
    Evn_GRAY_SERVER = ToEnvironment(settings->Evn_GRAY_SERVER);
    Evn_PREVIEW_SERVER = ToEnvironment(settings->Evn_PREVIEW_SERVER);
    Evn_RELEASE_SERVER = ToEnvironment(settings->Evn_RELEASE_SERVER);
}

void ConfigModel::selectedUrl(const std::string& type) {
    const OrderedMap<std::string, const Environment*> byName{{evnTestServer, &Evn_TEST_SERVER},
                                                             {evnGrayServer, &Evn_GRAY_SERVER},
                                                             {evnPreviewServer, &Evn_PREVIEW_SERVER},
                                                             {evnDevServer, &Evn_DEV_SERVER}};
    // The release name is not in the table, as it gets its environment through the fallback.
    const Environment& environment = *byName.GetOr(type, &Evn_RELEASE_SERVER);
    // The name is kept as given: after an unknown "X" this holds "X" while the addresses are the
    // release ones.
    curServerType = type;
    loginUrl = environment.GetOr("loginUrl");
    socketUrl = environment.GetOr("socketUrl");
    cdnHostUrl = environment.GetOr("cdnHostUrl");
    hotupdateUrl = environment.GetOr("hotupdateUrl");
    fileServiceUrl = environment.GetOr("fileServiceUrl");
}

Routine ConfigModel::InitVersionConfig() {
    co_yield VersionInfo::Initialize();
    const engine::Application& application = engine::Application::Get();
    // The editor counts as Android, whatever system it runs on.
    switch (application.isEditor ? engine::Platform::Android : application.platform) {
        case engine::Platform::Android: ConfigNameList = {CG_AndroidVersion()}; break;
        case engine::Platform::IOS: ConfigNameList = {CG_iOSVersion()}; break;
        case engine::Platform::Windows: ConfigNameList = {CG_WindowsVersion()}; break;
        // An empty list is valid: once the root answer is in, the downloader counts it as success
        // with nothing to fetch.
        default: ConfigNameList.clear();
    }
}

void ConfigModel::setRootConfig(const Json& config) {
    rootConfig = config;
    notifyUpdateData(0, Value::Of(config));
}

void ConfigModel::setConfig(const std::string& key, const Json& config) {
    ConfigList.Set(key, config);
    notifyUpdateData(0, Value::Of(config));
}

std::string ConfigModel::ToLog(std::string_view headLog) const {
    return Format(
        "[{0}]网络配置, Server Type：{1}\nLogin Http：{2}\nSocket URL：{3}\nHotfix URL：{4}\nHotfix Cdn URL：{5}\nFile "
        "URL：{6}\nRemoteMapManifestConfigUrl：{7}",
        headLog, curServerType, loginUrl, socketUrl, hotupdateUrl, cdnHostUrl, fileServiceUrl,
        remoteMapManifestConfigUrl);
}

}  // namespace qz
