#pragma once

#include "client/update/ResourceUpdateBehaviour.h"
#include "client/update/ResourceUpdateStage.h"

namespace qz {

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The launcher's first stage: it updates the configuration and the resources, loads the game's code and then
/// shows the game's login stage.
class LoadingStage : public ResourceUpdateStage {
    QZ_TYPE(LoadingStage, ResourceUpdateStage, "QZClient.LoadingStage")

public:
    static constexpr const char* kPanel = "Assets/Game.Launcher/Res/UI/LoadingPanel";
    static constexpr const char* kLoginStage = "Game.Hotfix.LoginStage";

    static void Describe(TypeBuilder<LoadingStage>& type);

    bool enableHotUpdate() override { return true; }
    std::vector<std::string> GetConfigNames() override { return {}; }
    /// A new table on every call.
    HotfixAssemblyModel::Table HotfixAssembly() override;
    void OnHotfixAssemblyLoaded(const Module* assembly) override;
    void OnHotfixAssemblyLoadedFail(const std::string& /*dllPath*/) override {}
    void OnHotfixAssemblyLoadedStart() override {}
    std::string ConfigFolderName() override { return "dummy"; }

protected:
    void Awake() override;
    void Start() override;
};

/// The loading screen. Its texts come from the launcher's table.
class LoadingUIBehaviour : public ResourceUpdateBehaviour {
    QZ_TYPE(LoadingUIBehaviour, ResourceUpdateBehaviour, "QZClient.LoadingUIBehaviour")

public:
    static void Describe(TypeBuilder<LoadingUIBehaviour>& type);

    /// The status line.
    Ref<engine::Text> textTip;
    Ref<engine::Slider> updateSlider;
    /// The detail line.
    Ref<engine::Text> textPercent;
    /// The box of the update's notes, hidden at first.
    Ref<engine::GameObject> updateGo;
    Ref<engine::Text> textUpdateContent;
    /// In bytes, of the full package in the version record; 0 until it is read.
    int totalSize = 0;
    /// The version that the record announces.
    std::string versionName;

    /// Has no use: it only converts the epoch to local time.
    void InitTimeZoneInfo();

    void OnConfigUpdateStart() override {}
    /// Confirming quits at once.
    void OnConfigRootUpdateFailed() override;
    void OnConfigUpdateComplete() override;
    void OnNoResourceUpdate() override;
    void OnResourceUpdateStart() override;
    void OnResourceUpdateComplete(bool result) override;
    void OnResourceUpdateProgress(float value, int netWork_Speed, UPDATE_STATE state, int curFileSize,
                                  int totalFileSize) override;

protected:
    void Start() override;

private:
    void ShowStatus(const std::string& text);
};

/// For the loaded game's code; the launcher neither sets nor reads it.
class LoadingModel : public QZModel {
    QZ_TYPE(LoadingModel, QZModel, "QZClient.LoadingModel")

public:
    std::string version;
    bool needUpdate = false;
    float updateProgress = 0;
    float updateSize = 0;
};

class LoadingController : public QZController {
    QZ_TYPE(LoadingController, QZController, "QZClient.LoadingController")
};

/// Makes the canvas scaler of its object follow the screen's height.
class StageScaler : public engine::Script {
    QZ_TYPE(StageScaler, engine::Script, "QZClient.StageScaler")

protected:
    void Awake() override;
};

/// The names of the update states.
class ProgressMode {
public:
    static constexpr const char* StateName[] = {"",       "下载中", "合成中", "检查中", "安装中",
                                                "解压中", "合并中", "加载中", "初始化", "完成"};

    /// Empty for an index out of range.
    static std::string GetStateName(int stateIndex);
};

}  // namespace qz
