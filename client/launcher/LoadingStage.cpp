#include "client/launcher/LoadingStage.h"

#include "client/app/AppClientController.h"
#include "client/config/HttpSignUtility.h"
#include "client/lang/LangManager.h"
#include "client/launcher/FixedLanguageUtility.h"
#include "client/launcher/LauncherSettings.h"
#include "engine/platform/Application.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "frame/core/app/SplashBehaviour.h"
#include "frame/core/app/SystemManager.h"
#include "frame/core/binding/BindObject.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/stage/CommonUtils.h"
#include "frame/ui/stage/StageMarks.h"

namespace qz {
namespace {

constexpr const char* kAppId = "10001";
constexpr const char* kDllFolder = "Assets/AllRes/HotFixDll/";
constexpr const char* kMetaFolder = "Assets/AllRes/ASM/Meta/";
constexpr int kBytesInMiB = 1048576;

/// The exit dialog's texts, and the launcher texts that they are.
constexpr std::pair<const char*, const char*> kExitTexts[] = {{"EXIT_GAME.DESC", "hotfix_download_desc"},
                                                              {"EXIT_GAME.EXIT", "hotfix_download_exit"},
                                                              {"EXIT_GAME.CANCEL", "hotfix_download_cancel"}};

HotFixAssemblyData SlotAssembly(const std::string& name, int order) {
    return {.assemblyName = name, .hotfixAsmDllPath = kDllFolder + name + ".dll.bytes", .order = order};
}

std::string Text(const char* key, const char* defaultText) {
    return FixedLanguageUtility::GetString(key, defaultText);
}

}  // namespace

void LoadingStage::Describe(TypeBuilder<LoadingStage>& type) {
    type.Mark(BindScreenPanel(kPanel, &TypeOf<LoadingUIBehaviour>()));
}

HotfixAssemblyModel::Table LoadingStage::HotfixAssembly() {
    HotFixAssemblyData game{.assemblyName = "Game.Hotfix",
                            .hotfixAsmDllPath = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.dll.bytes",
                            .hotfixAsmPdbPath = "Assets/AllRes/ASM/Hotfix/Game.Hotfix.pdb.bytes",
                            .order = 99};
    for (const char* meta : {"CoreLibrary", "SystemLibrary", "SystemCoreLibrary", "Google.Protobuf", "Tweening",
                             "QZClient", "QZFrameCore", "Game.Launcher", "QZSDK"})
        game.aotMetaDllPaths.push_back(kMetaFolder + std::string(meta) + ".dll.bytes");

    HotfixAssemblyModel::Table table;
    for (const HotFixAssemblyData& entry :
         {SlotAssembly("QZSlot.Frame", 0), SlotAssembly("QZSlot.Context", 1), SlotAssembly("QZSlot.Skeleton", 2),
          SlotAssembly("QZSlot.Skeleton.Binding", 3), game})
        table.Add(entry.assemblyName, entry);
    return table;
}

void LoadingStage::Awake() {
    ResourceUpdateStage::Awake();
    if (const auto texts = std::dynamic_pointer_cast<LangTextData>(LangManager::instance()->Lang())) {
        for (const auto& [exitKey, launcherKey] : kExitTexts) texts->datas.Set(exitKey, texts->Get(launcherKey));
    }
    const auto http = InstanceManager::GetModel<HttpModel>();
    http->APPID = kAppId;
    http->SignKey = LauncherSettings::Load()->signKey;
}

void LoadingStage::Start() {
    ResourceUpdateStage::Start();
    SplashBehaviour::RequestDispose();
    InstanceManager::GetController<AppClientController>();
}

void LoadingStage::OnHotfixAssemblyLoaded(const Module* /*assembly*/) {
    const Type* login = CommonUtils::GetTypeByName(kLoginStage);
    if (!login) return Log::Error("[LoadingStage] The game's code has no {0}", kLoginStage);
    SystemManager::showStage(login, "LoginStage", false);
}

void LoadingUIBehaviour::Describe(TypeBuilder<LoadingUIBehaviour>& type) {
    // The panel's objects, by their paths in it.
    type.Mark(EnableAttributeBinding());
    type.Field("textTip", &LoadingUIBehaviour::textTip, BindObject("Foot/Tip"));
    type.Field("updateSlider", &LoadingUIBehaviour::updateSlider, BindObject("Foot/Bar"));
    type.Field("textPercent", &LoadingUIBehaviour::textPercent, BindObject("Foot/Percent"));
    type.Field("updateGo", &LoadingUIBehaviour::updateGo, BindObject("Notes"));
    type.Field("textUpdateContent", &LoadingUIBehaviour::textUpdateContent, BindObject("Notes/Content"));
}

void LoadingUIBehaviour::Start() {
    ResourceUpdateBehaviour::Start();
    StartConfigUpdate();
    ShowStatus(Text("hotfix_start_loading", "กำลังโหลดเกม...โปรดรอสักครู่"));
    updateSlider->SetValue(0);
}

void LoadingUIBehaviour::ShowStatus(const std::string& text) {
    textTip->SetText(text);
    textPercent->SetText(text);
}

void LoadingUIBehaviour::OnConfigRootUpdateFailed() {
    DialogUtils::showConfirmDialog(
        Text("hotfix_download_fail", "การดาวน์โหลดล้มเหลว"), [] { engine::Application::Get().Quit(); }, false);
}

void LoadingUIBehaviour::OnConfigUpdateComplete() {
    StartResourceUpdate();
}

void LoadingUIBehaviour::OnNoResourceUpdate() {
    updateSlider->SetValue(1);
    ShowStatus(Text("hotfix_download_done", "ดาวน์โหลดเสร็จสมบูรณ์"));
}

void LoadingUIBehaviour::OnResourceUpdateComplete(bool /*result*/) {
    OnNoResourceUpdate();
}

void LoadingUIBehaviour::OnResourceUpdateStart() {
    const engine::Platform platform = engine::Application::Get().platform;
    const std::string recordName = platform == engine::Platform::IOS       ? ConfigModel::CG_iOSVersion()
                                   : platform == engine::Platform::Windows ? ConfigModel::CG_WindowsVersion()
                                                                           : ConfigModel::CG_AndroidVersion();
    const auto config = InstanceManager::GetModel<ConfigModel>();
    if (config->ConfigList.Contains(recordName)) {
        const Json record = config->getConfig(recordName);
        const Json enable = record["enable_hotfix"];
        if (enable.IsInteger() && enable.AsInt64() == 1 && record.Has("description_hotfix")) {
            updateGo->SetActive(true);
            textUpdateContent->SetText(record["description_hotfix"].ToString());
        }
        if (record.Has("patchFullAssets")) totalSize = record["patchFullAssets"]["size"].AsInt();
        if (record.Has("versionName")) versionName = record["versionName"].ToString();
    }
    ShowStatus(Text("hotfix_start_download", "เริ่มการโหลด"));
    updateSlider->GetGameObject()->SetActive(true);
}

void LoadingUIBehaviour::OnResourceUpdateProgress(float value, int netWork_Speed, UPDATE_STATE /*state*/,
                                                  int /*curFileSize*/, int totalFileSize) {
    const std::string progress = Text("hotfix_downloading_progress", "กำลังดาวน์โหลดการปรับปรุงเกม");
    textTip->SetText(progress);
    updateSlider->SetValue(value);
    const std::string rate = totalSize < 1 ? Format("({0}k/s)", netWork_Speed)
                                           : Format("({0}k/s,{1}m)", netWork_Speed, totalFileSize / kBytesInMiB);
    textPercent->SetText(progress + ToText(Truncate<int>(value * 100)) + "%" + rate + "(" + versionName + ")");
}

void LoadingUIBehaviour::InitTimeZoneInfo() {
    [[maybe_unused]] const DateTime local = DateTime::UnixEpoch().ToLocalTime();
}

void StageScaler::Awake() {
    if (const auto scaler = GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1;
}

std::string ProgressMode::GetStateName(int stateIndex) {
    return stateIndex >= 0 && stateIndex < static_cast<int>(std::size(StateName)) ? StateName[stateIndex] : "";
}

}  // namespace qz
