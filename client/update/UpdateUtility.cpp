#include "client/update/UpdateUtility.h"

#include "client/config/ConfigUpdateController.h"
#include "client/hotfix/HotfixAssemblyController.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/http/HttpRequestService.h"
#include "runtime/Numeric.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr int kFileUrlRetries = 3;

std::optional<UpdateUtility::Names> ReadUrls(const std::string& answer, const Json& files) try {
    const Json data = Json::Parse(answer).At("data");
    UpdateUtility::Names urls;
    for (const Json& file : files.Items()) urls.push_back(Trim(data.At(file.AsText()).ToString()));
    return urls;
} catch (const Exception& error) {
    Log::Error("[GetUpdateFileUrl] " + ExceptionText(error));
    return std::nullopt;
}

}  // namespace

void UpdateUtility::UpdateConfigFileList(const Names& fileList, Delegate<void(bool)> finishCallback,
                                         Delegate<void(bool)> startCallback) {
    const auto controller = InstanceManager::GetController<ConfigUpdateController>();
    if (controller->isDownloading()) return;
    if (!AddConfigNames(fileList) && controller->isSuccessCompleted()) {
        if (finishCallback) finishCallback(false);
        return;
    }
    const auto model = InstanceManager::GetModel<ConfigModel>();
    model->SetDownloadingRootConfig(false);
    model->SetRootDownloadError(false);
    model->SetTotalFileCount(0);
    controller->InitDownloader(std::move(finishCallback), std::move(startCallback), true);
    controller->StartUpdate();
}

bool UpdateUtility::CanHotUpdate() {
    return InstanceManager::GetModel<HotfixAssemblyModel>()->enableHotUpdate;
}

void UpdateUtility::GetUpdateFileUrl(const Names& fileFolders, const Names& fileList,
                                     Delegate<void(const std::optional<Names>&)> finishCallback) {
    const Json files = Json::Array();
    for (int i = 0; i < CountOf(fileList); ++i) files.Items().emplace_back(At(fileFolders, i) + "/" + fileList[i]);
    // What leaves the callback comes back as the request's error, which must not be a second answer.
    const auto answer = [pending = std::make_shared<decltype(finishCallback)>(std::move(finishCallback))](
                            const std::optional<Names>& urls) {
        if (const auto callback = std::exchange(*pending, nullptr)) callback(urls);
    };
    HttpRequestService::HttpPostRequestJson(
        InstanceManager::GetModel<ConfigModel>()->fileServiceUrl, Json::Object({{"file_list", files}}).Dump(),
        [=](const std::string& text) { answer(ReadUrls(text, files)); }, kFileUrlRetries,
        [=](const std::string&) { answer(std::nullopt); });
}

bool UpdateUtility::AddConfigNames(const Names& names) {
    Names& listed = InstanceManager::GetModel<ConfigModel>()->ConfigNameList;
    const std::size_t before = listed.size();
    for (const std::string& name : names) {
        if (std::ranges::find(listed, name) == listed.end()) listed.push_back(name);
    }
    return listed.size() > before;
}

}  // namespace qz
