/*
 * Sets up the client at start-up and takes it down again: frame rate, debug mode, server choice,
 * global key and memory handlers, and the repair of damaged resources. OnConstructed leads to
 * Init, whose steps build on each other, as the server choice may switch debug mode on and the
 * handlers depend on that. Handlers go to shared objects such as the game system and
 * AssetBundleManager, so Dispose takes them back before it clears the caches. AppDebugController
 * adds entries to the debug menu, and its server dropdown calls SwitchServer here, which stores
 * the choice for the next start.
 */
#include "client/app/AppClientController.h"

#include "client/app/CheckResourceUpdateController.h"
#include "client/app/ClientGameSystem.h"
#include "client/app/RepairMarker.h"
#include "client/config/CDNController.h"
#include "client/config/ConfigModel.h"
#include "client/lang/LangManager.h"
#include "debug/DebugActionMgr.h"
#include "debug/DebugController.h"
#include "debug/DebugModel.h"
#include "debug/DebugUtility.h"
#include "debug/menu/DebugCanvas.h"
#include "engine/platform/Application.h"
#include "frame/action/scheduler/QZScheduler.h"
#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/assets/resource/ResourceUtil.h"
#include "frame/assets/service/IAssetService.h"
#include "frame/assets/service/LoadedAssetContainer.h"
#include "frame/core/app/Build.h"
#include "frame/core/app/QZApplication.h"
#include "frame/core/app/QZFrameConfig.h"
#include "frame/core/audio/SoundEngine.h"
#include "frame/core/device/Native.h"
#include "frame/core/env/GameEnvironment.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/event/EventCenter.h"
#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/core/service/Services.h"
#include "frame/net/game/NetworkController.h"
#include "frame/net/image/DownloadService.h"
#include "frame/ui/dialog/DefaultDialogUtils.h"
#include "frame/ui/dialog/DialogUtils.h"
#include "frame/ui/dialog/UIOverlay.h"
#include "frame/ui/dialog/Waiting.h"
#include "frame/ui/popup/PopManager.h"
#include "runtime/io/File.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr int kLowFrameRate = 30;
constexpr int kAndroidFrameRate = 45;
constexpr int kFrameRate = 60;
constexpr float kHighFrameRateSeconds = 200;
// The name given to the dialog of NotifyMissingBundle, by which a later call finds that it is
// already open.
constexpr const char* kMissingBundleDialog = "NotifyMissingBundle";

// This and the two helpers below ask the InstanceManager at each call, so no pointer is kept here
// beyond the life of its instance.
std::shared_ptr<DebugModel> Debug() {
    return InstanceManager::GetModel<DebugModel>();
}

std::shared_ptr<StorageController> Storage() {
    return InstanceManager::GetController<StorageController>();
}

std::shared_ptr<ConfigModel> Config() {
    return InstanceManager::GetModel<ConfigModel>();
}

/// The notice comes while the client updates itself: a blurred background would be a still picture of the screen
/// taken before the update's screen was drawn, hiding the update's progress until the player answers.
constexpr bool kBlurBehindServerNotice = false;

// A coroutine that waits frame by frame until the system layer has its root. The text is taken by
// value, because the caller has long returned when the coroutine goes on and a reference would
// dangle.
Routine WaitForSystemLayer(std::string text) {
    while (!PopManager::OfSystem() || !PopManager::OfSystem()->PopRoot) co_yield NextFrame();
    DialogUtils::showConfirmDialog(std::move(text), nullptr, kBlurBehindServerNotice);
}

}  // namespace

AppClientController::AppClientController() : appClientModel(InstanceManager::GetModel<AppClientModel>()) {}

void AppClientController::OnConstructed() {
    QZController::OnConstructed();
    Init();
}

// The order matters. The debug flag must be set before InitServerConfig, which honours a stored
// server only in debug mode. InitServerConfig must in turn come before InitAction, since a local
// debug file can switch the flag on and InitAction binds the debug keys by it.
void AppClientController::Init() {
    InitFPS();
    Debug()->SetIsDebug(Build::mode != BuildMode::Release);
    // A release build starts without debug mode, but the stored flag can still switch it on; other
    // builds have it on and skip the storage.
    if (!Debug()->IsDebug()) Debug()->SetIsDebug(Storage()->getBool(StorageModel::KEY_DebugMode, false));
    InitServerConfig();
    InitAction();
    // The result is not used here: the call is made for the instance itself, as with
    // CheckResourceUpdateController below.
    InstanceManager::GetController<SoundEngine>();
    InstanceManager::GetController<CDNController>()->StartInitCDNPriority();
    InstanceManager::GetController<CheckResourceUpdateController>();
}

// Uses 45 on Android and 60 elsewhere as both the target rate and the upper rate of the automatic
// adjustment, whose lower rate is 30. Without a game system only the target is set.
void AppClientController::InitFPS() {
    const int rate = engine::Application::Get().platform == engine::Platform::Android ? kAndroidFrameRate : kFrameRate;
    engine::Application::Get().targetFrameRate = rate;
    if (const auto& system = SystemManager::getInstance())
        system->AutoFrameTask.SetAutoFrameRate(kLowFrameRate, rate, kHighFrameRateSeconds);
}

void AppClientController::InitServerConfig() {
    const auto config = Config();
    // The config is complete when it has the login and socket addresses and at least one of the
    // two download addresses. With hotupdateUrl blank but cdnHostUrl set, for example, it still
    // counts as complete.
    if (IsBlank(config->loginUrl) || IsBlank(config->socketUrl) ||
        (IsBlank(config->hotupdateUrl) && IsBlank(config->cdnHostUrl))) {
        AutoSelectServer();
    } else {
        // A complete config stays as it is unless a debug choice overrides it, so the result does
        // not matter here.
        TryAutoSelectServer();
    }
}

// Used for an incomplete config, which needs some server: without a debug choice it falls back to
// the release environment.
void AppClientController::AutoSelectServer() {
    if (!TryAutoSelectServer()) Config()->selectedUrl(ConfigModel::evnReleaseServer);
}

// Looks for a server chosen for debugging: first the local debug file, then, in debug mode only,
// the stored choice. Returns false and leaves the config untouched when there is neither.
bool AppClientController::TryAutoSelectServer() {
    const auto storage = Storage();
    const std::string stored = storage->getString(StorageModel::KEY_DEBUG_SELECT_SERVER_KEY, "");
    const std::string localDebug = GameEnvironment::StoragePath() + kLocalDebugFile;
    if (FileExists(localDebug)) {
        // The mere presence of the file switches debug mode on, even if it is empty or cannot be
        // read.
        Debug()->SetIsDebug(true);
        std::string env;
        try {
            const Bytes content = ReadFile(localDebug);
            // The whole content is taken as the name of the environment, without trimming.
            env.assign(content.begin(), content.end());
        } catch (const std::exception&) {
            // A file that cannot be read is treated like an empty one, so the stored choice gets
            // its turn next.
            env.clear();
        }
        // The name comes from the file, else from the storage, else it is the release environment.
        // Only that last default is written back; a name from the file holds as long as the file
        // is there.
        if (env.empty()) env = stored;
        if (env.empty()) {
            env = ConfigModel::evnReleaseServer;
            storage->setString(StorageModel::KEY_DEBUG_SELECT_SERVER_KEY, env);
        }
        Config()->selectedUrl(env);
        ShowWhenSystemLayerIsReady("当前服务器类型：" + env);
        return true;
    }
    // Outside debug mode a stored choice is ignored, so one left from an earlier debug session
    // does not redirect the player.
    if (Debug()->IsDebug() && !stored.empty()) {
        Config()->selectedUrl(stored);
        return true;
    }
    return false;
}

void AppClientController::ShowWhenSystemLayerIsReady(std::string text) {
    // The controller is made before the game context has given the system layer its root, and a dialog shown before
    // then would have nowhere to go.
    const Ref<PopManager> layer = PopManager::OfSystem();
    if (layer && layer->PopRoot) {
        return DialogUtils::showConfirmDialog(std::move(text), nullptr, kBlurBehindServerNotice);
    }
    // The game system runs the waiting coroutine. Without a system the notice is dropped, while
    // the server choice itself stands.
    if (const auto& system = SystemManager::getInstance()) system->StartCoroutine(WaitForSystemLayer(std::move(text)));
}

// Changes the config at once and stores the choice under the key that TryAutoSelectServer reads at
// the next start. Outside debug mode it returns false and changes neither.
bool AppClientController::SwitchServer(const std::string& serverType) {
    if (!Debug()->IsDebug()) return false;
    Config()->selectedUrl(serverType);
    Storage()->setString(StorageModel::KEY_DEBUG_SELECT_SERVER_KEY, serverType);
    return true;
}

// Installs the global handlers; ClearAction is its counterpart, so a handler added here has to be
// removed there as well.
void AppClientController::InitAction() {
    // Takes the waiting overlay away when it has been up too long, then asks for the network
    // controller. It captures nothing, so it does not depend on the life of this controller.
    Waiting::overtimeCallback = [] {
        Waiting::ForceDispose();
        InstanceManager::GetController<NetworkController>();
    };
    const auto& system = SystemManager::getInstance();
    if (system) {
        system->KeyEventTask.KeyEvent_Esc_Action = {this, &AppClientController::EscAction};
        // The flag is read once: switching debug mode on later does not bind F1 and F2.
        if (Debug()->IsDebug()) {
            system->KeyEventTask.KeyEvent_F1_Action = {this, &AppClientController::ReconnectAction};
            system->KeyEventTask.KeyEvent_F2_Action = &AppClientController::GCAction;
        }
    }
    if (Debug()->IsDebug()) InstanceManager::GetController<DebugController>();
    if (system) system->OnLowMemoryAction = {this, &AppClientController::OnLowMemory};
    // Bound with the same object and method as in the removals below, which is how they name the
    // handler to take out.
    AssetBundleManager::NotifyMissingBundle += {this, &AppClientController::NotifyMissingBundle};
}

// Undoes InitAction, so that no shared object calls into this controller after Dispose. The debug
// keys are reset without looking at the flag, which may have changed since they were bound.
void AppClientController::ClearAction() {
    Waiting::overtimeCallback = nullptr;
    if (const auto& system = SystemManager::getInstance()) {
        system->KeyEventTask.KeyEvent_Esc_Action = nullptr;
        system->KeyEventTask.KeyEvent_F1_Action = nullptr;
        system->KeyEventTask.KeyEvent_F2_Action = nullptr;
        system->OnLowMemoryAction = nullptr;
        if (const auto client = Cast<ClientGameSystem>(system)) client->ApplicationPauseCallback = nullptr;
    }
    // The handler may already be gone, as NotifyMissingBundle takes itself out before it shows its
    // dialog.
    AssetBundleManager::NotifyMissingBundle -= {this, &AppClientController::NotifyMissingBundle};
}

// Esc goes to the topmost popup of the system layer, then to that of the current stage, and only
// when neither has one does it ask whether to leave the game.
void AppClientController::EscAction() {
    std::shared_ptr<PopLayout> top;
    if (const Ref<PopManager> system = PopManager::OfSystem()) top = system->GetTopPopLayout();
    if (!top) {
        if (const Ref<PopManager> stage = PopManager::OfCurrentStage()) top = stage->GetTopPopLayout();
    }
    if (top) {
        // A popup closes if it allows Esc or has no `mode`. One that does neither stays open, and
        // the key is still used up, so the exit question does not appear on top of it.
        if (top->DisposeWhenEsc || !top->mode) top->Dispose();
        return;
    }
    const auto lang = LangManager::instance();
    // Only the confirming button has an action, which quits with exit code 0; the cancelling one
    // has no callback.
    DialogUtils::ShowTxtDialogCustom(
        lang->getText("EXIT_GAME.DESC"), true, [] { QZApplication::Quit(0); }, lang->getText("EXIT_GAME.EXIT"), nullptr,
        lang->getText("EXIT_GAME.CANCEL"), true, false);
}

// Drops the main connection on purpose and opens it again, to try out reconnecting; bound to F1 in
// debug mode.
void AppClientController::ReconnectAction() {
    const auto network = InstanceManager::GetController<NetworkController>();
    network->Close(NetworkType::Main, true);
    network->ReConnect(NetworkType::Main);
}

// Frees what it can on request, bound to F2 in debug mode. Each service is checked first, as any
// of them may be absent when the key is pressed.
void AppClientController::GCAction() {
    if (const auto downloads = Services::GetService<DownloadService>()) downloads->Destory();
    if (const auto assets = Services::GetAssetService()) {
        // The cache is emptied before the unused assets are unloaded, so that what only the cache
        // was holding can go in the same pass.
        assets->ClearCacheAssets();
        assets->UnloadUnusedAssetOrBundle();
    }
    if (const auto& system = SystemManager::getInstance()) system->NotifyGC();
}

// Does the asset part of GCAction in the same order, but leaves the downloads alone and does not
// call NotifyGC.
void AppClientController::OnLowMemory() {
    Log::Warn("[AppClientController] OnLowMemory GC");
    // The platform may warn before the asset service has started.
    const auto assets = Services::GetAssetService();
    if (!assets) return;
    assets->ClearCacheAssets();
    assets->UnloadUnusedAssetOrBundle();
}

void AppClientController::NotifyMissingBundle(const std::string& /*missingBundle*/) {
    // Written before anything can return, so the need for a repair is on record even if the player
    // never answers the dialog.
    RepairMarker::Write();
    const Ref<PopManager> layer = PopManager::OfSystem();
    if (layer && layer->FindFirstPopLayoutByName(kMissingBundleDialog)) return;
    // Unsubscribes before the dialog is shown, so that further missing bundles, including one met
    // while showing it, do not lead to a second question.
    AssetBundleManager::NotifyMissingBundle -= {this, &AppClientController::NotifyMissingBundle};
    const auto dialog =
        DefaultDialogUtils::ShowTxtDialog("Resources may be damaged, Do you want to restart the game and repair it.",
                                          true, &AppClientController::RepairLostBundle, nullptr, true, true, false);
    // The name can be set only once the dialog exists, and there may be none to name.
    if (dialog) dialog->Name = kMissingBundleDialog;
}

// Runs when the player agrees to the repair. It removes the version file of the downloaded
// resources, Resource.ini_ in the asset root, and then asks for the restart. The existence check
// lets it work when nothing has been downloaded. The marker written earlier stays for the loading
// stage to find.
void AppClientController::RepairLostBundle() {
    const std::string downloadedVersion = GameEnvironment::AssetRootPath() + "Resource.ini" + "_";
    if (FileExists(downloadedVersion)) RemoveFile(downloadedVersion);
    RequestRestartScriptVM();
}

// The request comes down to disposing the InstanceManager, through which the controllers and
// models here are obtained.
void AppClientController::RequestRestartScriptVM() {
    InstanceManager::GetManager().Dispose();
}

bool AppClientController::IsRepairLostBundle() {
    // Only installing a full package takes the marker away: a check that finds it, such as the re-check after a
    // reconnect, must leave it for the loading stage that then repairs.
    return RepairMarker::Exists();
}

std::string AppClientController::GetHttpPathFromExternalOrInternal(const std::string& fileName) {
    const std::string path = GameEnvironment::GetPathFromExternalOrInternal(fileName);
    return path.starts_with(GameEnvironment::StoragePath()) ? "file://" + path : path;
}

// The handlers go first, so that no key press or missing bundle calls into a controller half taken
// down. Dialogs, timers and observers follow, then the caches, and the base class comes last.
void AppClientController::Dispose() {
    ClearAction();
    if (const Ref<PopManager> layer = PopManager::OfSystem()) layer->RemoveAllDialog();
    // Clears what the scheduler holds for the system's own object; timers of other objects are not
    // touched here.
    if (const auto& system = SystemManager::getInstance()) QZScheduler::clear(system->GetGameObject());
    EventCenter::instance().ClearAllObserver();
    ResourceUtil::ClearCache();
    LoadedAssetContainer::ClearAssetCache();
    QZController::Dispose();
}

AppDebugController::AppDebugController() {
    Init();
}

// Registers the debug actions and the entries of the debug menu. None of the handlers captures
// `this`, so they stay valid whatever happens to this instance.
void AppDebugController::Init() {
    DebugActionMgr& actions = DebugActionMgr::getInstance();
    // The same close and reconnect as F1, with a tip on the screen, as the menu gives no other
    // sign that it worked.
    actions.addAction(ACTION_TYPE::ACTION_RECONNECTION, [] {
        const auto network = InstanceManager::GetController<NetworkController>();
        network->Close(NetworkType::Main, true);
        network->ReConnect(NetworkType::Main);
        UIOverlay::Instance().ShowCommonTips("断线重连", true, 2);
    });
    actions.addAction(ACTION_TYPE::ACTION_SHOW_TEST_SETTING_DAILOG, &DebugController::SwitchPanelVisible);

    // Each time the debug menu opens. The controller is still being made here, so the handlers find it by type.
    DebugCanvas::addOpenHandler([](DebugCanvas& canvas) {
        // The update runs once, at start-up, before the game's code is loaded: the button says so.
        canvas.AddDebugButton("检查更新", [] {
            // The tip sits below the debug overlay.
            if (const Ref<DebugCanvas> menu = DebugController::Canvas()) menu->CloseMenu();
            UIOverlay::Instance().ShowCommonTips(kCheckUpdateTip);
        });
    });
    DebugCanvas::addOpenHandler([](DebugCanvas& canvas) {
        // The button only queues the restart, which then runs as a task of the main thread.
        canvas.AddDebugButton("测试安卓重启",
                              [] { SystemManager::MainThreadTask.AddTaskInMainThread(&Native::RestartApplication); });
    });
    DebugCanvas::addOpenHandler([](DebugCanvas& canvas) {
        // Labels and selection are worked out at each opening, so the dropdown shows the server in
        // use at that moment. The callback receives the chosen index.
        canvas.AddDebugDropdown(kServerDropdownPath, ServerLabels(), CurrentServerIndex(), [](int index) {
            InstanceManager::GetController<AppDebugController>()->OnServerSelected(index);
        });
        DebugUtility::ReigsterCommand();
    });
}

// Joins the labels in the order of kServerEnvironments, so that a position in the dropdown is also
// an index into that table. A label must not contain a semicolon, which would shift those after
// it.
std::string AppDebugController::ServerLabels() {
    std::vector<std::string> labels;
    for (const auto& [environment, label] : kServerEnvironments) labels.emplace_back(label);
    return Join(";", labels);
}

// Returns the table index of the present server, or -1 if its name is not in the table, as can
// happen with a name from the local debug file.
int AppDebugController::CurrentServerIndex() {
    const std::string& current = Config()->curServerType;
    for (int i = 0; i < static_cast<int>(std::size(kServerEnvironments)); ++i) {
        if (current == kServerEnvironments[i].first) return i;
    }
    return -1;
}

// Ignores an index outside the table, so the -1 of CurrentServerIndex does no harm, and does
// nothing when the server stays the same. Otherwise the choice is stored first and the restart is
// announced after that.
void AppDebugController::OnServerSelected(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kServerEnvironments))) return;
    const std::string environment = kServerEnvironments[index].first;
    if (environment == Config()->curServerType) return;
    // Outside debug mode the switch is refused, and then neither the menu closes nor the dialog
    // appears.
    if (!InstanceManager::GetController<AppClientController>()->SwitchServer(environment)) return;
    // The dialog sits below the debug overlay.
    if (const Ref<DebugCanvas> canvas = DebugController::Canvas()) canvas->CloseMenu();
    DialogUtils::ShowConfirmDialog("切换服务器需要重新启动！", true, [] {
        // The next start begins with empty caches and the stored choice, whatever is left of the folder.
        try {
            // Failing to remove the folder is no reason to stay: the exception is swallowed so
            // that the quit below is reached in any case.
            RemoveFolder(QZFrameConfig::Instance().AppStoragePath());
        } catch (const std::exception&) {
        }
        engine::Application::Get().Quit();
    });
}

}  // namespace qz
