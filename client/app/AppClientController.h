#pragma once

#include "frame/core/model/QZController.h"
#include "frame/core/model/QZModel.h"

namespace qz {

class AppClientModel : public QZModel {
    QZ_TYPE(AppClientModel, QZModel, "QZClient.AppClientModel")
};

/// The client-wide controller, made by the launcher before any service exists. Making it sets the frame rates, the
/// debug mode and the server environment, installs the key, busy-indicator, low-memory and missing-bundle handlers,
/// and starts the content-host probe and the update re-check.
class AppClientController : public QZController {
    QZ_TYPE(AppClientController, QZController, "QZClient.AppClientController")

public:
    static constexpr const char* ResourcesDownloadAgain = "ResourcesDownloadAgain";
    static constexpr const char* kLocalDebugFile = "local_debug";

    AppClientController();

    void Init();
    void InitFPS();
    void InitServerConfig();
    void AutoSelectServer();
    /// Takes the environment that "local_debug" or, in debug mode, the stored choice names.
    bool TryAutoSelectServer();
    /// Only in debug mode; stores the choice.
    bool SwitchServer(const std::string& serverType);
    void InitAction();
    void ClearAction();

    /// Closes a pop-up that lets itself be closed, or asks whether to leave the game.
    void EscAction();
    void ReconnectAction();
    static void GCAction();
    virtual void OnLowMemory();
    /// Writes the repair marker and offers, once, to restart and repair.
    void NotifyMissingBundle(const std::string& missingBundle);

    static void RepairLostBundle();
    static void RequestRestartScriptVM();
    /// Whether the repair marker is there. It stays until a full package has been installed.
    static bool IsRepairLostBundle();
    static void CheckResourcesDownloadAgain() {}
    static void ReportScriptException(const std::string& /*msg*/) {}
    /// A path in the storage folder as a "file://" URL, any other unchanged.
    static std::string GetHttpPathFromExternalOrInternal(const std::string& fileName);

    void Dispose() override;

    std::shared_ptr<AppClientModel> appClientModel;

protected:
    /// Runs Init, once the controller can be held weakly by what it binds.
    void OnConstructed() override;

private:
    /// Once the system pop-up layer has its root.
    void ShowWhenSystemLayerIsReady(std::string text);
};

/// Puts the client's entries into the debug tools: the numbered actions, and what the server drop-down of the debug
/// menu shows and does.
class AppDebugController : public QZController {
    QZ_TYPE(AppDebugController, QZController, "QZClient.AppDebugController")

public:
    /// The environments that the drop-down offers, in its order, with their labels.
    static constexpr std::pair<const char*, const char*> kServerEnvironments[] = {{"Evn_RELEASE_SERVER", "发布环境"},
                                                                                  {"Evn_DEV_SERVER", "开发环境"},
                                                                                  {"Evn_TEST_SERVER", "测试环境"},
                                                                                  {"Evn_GRAY_SERVER", "灰度环境"},
                                                                                  {"Evn_PREVIEW_SERVER", "预发环境"}};
    static constexpr const char* kServerDropdownPath = "服务器环境/服务器环境";
    /// What "检查更新" answers: the resources are brought up to date only while the client starts.
    static constexpr const char* kCheckUpdateTip = "资源在启动时已检查并更新，重启游戏可再次检查";

    AppDebugController();

    void Init();
    /// The labels joined by ";".
    static std::string ServerLabels();
    /// The position of the environment in use, or -1.
    static int CurrentServerIndex();
    /// Switches to another environment and, once that is confirmed, wipes the storage folder and quits.
    void OnServerSelected(int index);
};

}  // namespace qz
