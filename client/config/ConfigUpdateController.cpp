/*
 * Posts a signed list of configuration names to the file service, takes the root answer, and
 * settles each name from the cache, by a download or from the root itself. StartDownloadImp leads
 * to OnRootAnswer or OnRootFailure; a good answer passes through TakeRootConfig to
 * DownloadConfigs, which hands names with a .json address to RequestDownloadConfig. Progress lives
 * mostly in the counters and flags of the shared ConfigModel, from which the completion queries
 * are computed. Its setters notify observers, so the order in which they are called matters.
 */
#include "client/config/ConfigUpdateController.h"

#include "client/config/HttpSignUtility.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/io/Path.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr int kRootRetries = 3;
constexpr std::string_view kJsonEnding = ".json";
/// The ten digits of the address's CRC, and the ending.
constexpr std::size_t kCacheSuffixLength = 15;

// Gives for example "qzframe_config/Config.json", which serves both as the name in the request and
// as the key in the answer's "data".
std::string RequestName(const std::string& name) {
    return ConfigModel::CG_Wexlo_Folder + "/" + name;
}

/// The cache only saves downloads, so its failures are logged and fail nothing.
void UseCache(auto&& work) {
    try {
        work();
    } catch (const Exception& error) {
        Log::Warn("ConfigUpdateDownloader cache: " + error.Message());
    }
}

std::optional<Json> ReadCached(const std::string& path) {
    // Stays empty when the file is missing or does not parse, and the caller then downloads, so a
    // damaged file costs one request.
    std::optional<Json> config;
    if (FileExists(path)) UseCache([&] { config = Json::Parse(ReadTextFile(path)); });
    return config;
}

}  // namespace

ConfigUpdateDownloader::ConfigUpdateDownloader()
    : configModel(InstanceManager::GetModel<ConfigModel>()),
      configPath(QZFrameConfig::Instance().AppStoragePath() + "config/") {}

void ConfigUpdateDownloader::StartUpdate() {
    isDisposed_ = false;
    UpdateDownloader::StartUpdate();
    // The failure of the previous run must not be taken for this one's.
    configModel->RootDownloadError = false;
    configModel->ErrorFileCount = 0;
    configModel->addObserver(this);
    StartDownloadImp();
}

bool ConfigUpdateDownloader::isSuccessCompleted() const {
    const ConfigModel& model = *configModel;
    // With three files, success needs three successes; two and one error make an error instead.
    // With a total of 0 the flag decides, as 0 >= 0 would also hold before anything was asked.
    return !model.RootDownloadError &&
           (model.TotalFileCount > 0 ? model.SuccFileCount >= model.TotalFileCount : foundNothingToFetch_);
}

bool ConfigUpdateDownloader::isErrorCompleted() const {
    const ConfigModel& model = *configModel;
    // A failed file is reported only when all have ended: of three files, one loaded and one
    // failed make 2 < 3, which still counts as downloading.
    const bool allEnded =
        model.TotalFileCount > 0 && model.SuccFileCount + model.ErrorFileCount >= model.TotalFileCount;
    return model.RootDownloadError || (allEnded && model.ErrorFileCount > 0);
}

bool ConfigUpdateDownloader::isDownloading() const {
    const ConfigModel& model = *configModel;
    return model.IsDownloadingRootConfig ||
           (!model.RootDownloadError && model.SuccFileCount + model.ErrorFileCount < model.TotalFileCount);
}

void ConfigUpdateDownloader::Dispose() {
    // Keeps this object alive to the end of the function, should the calls below drop its last
    // other owner.
    const auto self = Shared(this);
    configModel->removeObserver(this);
    UpdateDownloader::Dispose();
}

void ConfigUpdateDownloader::StartDownloadImp() {
    configModel->SetDownloadingRootConfig(true);
    const Json body = Json::Object();
    HttpSignUtility::SignJson(body);
    body.Set("list", Json::Array());
    for (const std::string& name : configModel->ConfigNameList) {
        body["list"].Items().push_back(
            Json::Object({{"name", RequestName(name)}, {"type", ConfigModel::ConfigIsVersion(name) ? 1 : 2}}));
    }
    // Held strongly: an answer that comes after the deadline is still stored.
    HttpRequestService::HttpPostRequestJson(configModel->fileServiceUrl, body.Dump(),
                                            {Shared(this), &ConfigUpdateDownloader::OnRootAnswer}, kRootRetries,
                                            [self = Shared(this)](const std::string& error) {
                                                Log::Error("根配置获取失败：" + error);
                                                self->OnRootFailure();
                                            });
}

void ConfigUpdateDownloader::OnRootAnswer(const std::string& text) {
    try {
        // Comes before the parsing, so an answer that proves unusable still counts as a response.
        notifyResponse();
        const auto hash = static_cast<std::int64_t>(std::hash<std::string>()(text));
        const bool isNew = hash != configModel->RootConfigHashCode;
        if (isNew) {
            TakeRootConfig(text);
            // Set only after TakeRootConfig has returned, so a rejected text is not mistaken for
            // one already taken when it comes again.
            configModel->RootConfigHashCode = hash;
        }
        // The same text after a full success fetches nothing, and the old counters keep reporting
        // that success. After an incomplete run the files are fetched again although the root is
        // unchanged.
        if (isNew || !isSuccessCompleted()) DownloadConfigs();
    } catch (const std::exception& error) {
        Log::Error(ExceptionText(error));
        // Returns early because OnRootFailure clears the downloading flag itself, before it raises
        // the error.
        return OnRootFailure();
    }
    // Cleared after DownloadConfigs has set the total, so that no moment between the two phases
    // looks idle while files are still to come.
    configModel->SetDownloadingRootConfig(false);
}

void ConfigUpdateDownloader::TakeRootConfig(const std::string& text) {
    const Json root = Json::Parse(text);
    // A member "code" marks an error reply. The throw comes before anything is stored, so the
    // previous root configuration stays in use.
    if (root.Members().Contains("code")) throw Exception("根配置获取失败：" + root["msg"].ToString());
    configModel->setRootConfig(root);
    UseCache([&] {
        CreateFolder(jsonConfigPath);
        // Listed before the downloads of this answer write their files, so that RemoveStaleFile
        // chooses among earlier ones.
        oldfileList = ListFiles(jsonConfigPath);
        WriteAtomically(rootConfigPath, text);
    });
}

void ConfigUpdateDownloader::OnRootFailure() {
    // Not downloading before the error is reported, so that its handler can start the update again.
    configModel->IsDownloadingRootConfig = false;
    // StartUpdate has cleared this flag, so setting it is a change and tells the observers; a flag
    // already true would tell nobody.
    configModel->SetRootDownloadError(true);
}

void ConfigUpdateDownloader::DownloadConfigs() {
    const Json root = configModel->getRootConfig();
    if (root.IsNull()) return Log::Error("ConfigUpdateDownloader rootConfig is null");
    // A copy, so that an observer called from the loop cannot disturb the iteration by changing
    // the model's list.
    const std::vector<std::string> names = configModel->ConfigNameList;
    foundNothingToFetch_ = names.empty();
    // Zeroed first and silently, or the previous run's counts would complete this one.
    configModel->SuccFileCount = configModel->ErrorFileCount = 0;
    configModel->SetTotalFileCount(CountOf(names));

    const auto model = configModel;
    const Action succeed = [model] { model->SetSuccFileCount(model->SuccFileCount + 1); };
    for (const std::string& name : names) {
        const Json member = root.At("data").At(RequestName(name));
        const std::string value = member.IsNull() ? "" : Trim(member.ToString());
        // The value must be longer than the five characters of the ending, so a bare ".json" is
        // not taken for an address.
        if (value.size() > kJsonEnding.size() && value.ends_with(kJsonEnding)) {
            RequestDownloadConfig(name, value, succeed,
                                  [model](const std::string&) { model->SetErrorFileCount(model->ErrorFileCount + 1); });
            continue;
        }
        if (value.empty() || value == "nil")
            Log::Error("ConfigUpdateDownloader.....配置文件Key未发现: key=" + name + " value=" + value);
        // Without an address the configuration is the root's own top-level member under the bare
        // name, not under "data", and it counts as fetched at once.
        model->setConfig(name, root.At(name));
        succeed();
    }
}

void ConfigUpdateDownloader::RequestDownload(const std::string& key, Action callback, ErrorCallback errorcall) {
    const Json root = configModel->getRootConfig();
    // Until the root configuration has arrived this does nothing and calls neither callback.
    if (!root.IsNull())
        RequestDownloadConfig(key, Trim(root.At(key).ToString()), std::move(callback), std::move(errorcall));
}

void ConfigUpdateDownloader::RequestDownloadConfig(const std::string& name, const std::string& url, Action callback,
                                                   ErrorCallback errorcall) {
    // The version record among them decides what the client installs and runs: nothing is taken from an address
    // that anyone on the way could answer for, nor from a file of the device.
    if (!ToLower(url).starts_with("https://")) {
        Log::Error("ConfigUpdateDownloader Config_notifyError content:the address is not HTTPS @" + url +
                   "     key = " + name);
        if (errorcall) errorcall("the address is not HTTPS");
        return;
    }
    const std::string stem = Replace(ToLower(name), kJsonEnding, "");
    // For "Config.json" and a CRC of 1234567 the file is config0001234567.json. A changed address
    // gives another name, so a file found here belongs to the current address and needs no
    // request.
    const std::string path = ConfinePath(jsonConfigPath, Format("{0}{1:D10}.json", stem, Crc32(AsBytes(url))));
    if (const auto cached = ReadCached(path)) {
        configModel->setConfig(name, *cached);
        // Runs before this function returns, as does the error call for a refused address, so
        // callers must be ready for either during the call.
        if (callback) callback();
        return;
    }
    const auto take = [=, self = Shared(this)](const std::string& body) {
        // Parsed and published before the cache is touched, so a text that does not parse is never
        // written.
        self->configModel->setConfig(name, Json::Parse(body));
        UseCache([&] {
            // The old copy goes only after the new one is written, since an exception from the
            // write skips the removal.
            WriteAtomically(path, body);
            self->RemoveStaleFile(stem, path);
        });
        if (callback) callback();
    };
    HttpRequestService::HttpGetRequest(url, take, HttpRequestService::kDefaultRetryTimes,
                                       [=](const std::string& error) {
                                           Log::Error("ConfigUpdateDownloader Config_notifyError content:" + error +
                                                      " @" + url + "     key = " + name);
                                           if (errorcall) errorcall(error);
                                       });
}

void ConfigUpdateDownloader::RemoveStaleFile(const std::string& stem, const std::string& current) {
    const auto stale = std::ranges::find_if(oldfileList, [&](const std::string& path) {
        const std::string fileName = Path::FileName(path);
        // The length keeps apart names that share a beginning: the stem "config" wants 6 + 15 = 21
        // characters, so configextra0001234567.json with its 26 is left alone.
        return path != current && fileName.size() == stem.size() + kCacheSuffixLength && fileName.starts_with(stem);
    });
    if (stale != oldfileList.end()) RemoveFile(*stale);
}

void ConfigUpdateController::ShowRetryDialog() {
    // Disposed first, so that a handler of the event finds no old downloader and can start the
    // update afresh.
    Dispose();
    EventCenter::Trigger(ConfigRootUpdateFailed);
}

}  // namespace qz
