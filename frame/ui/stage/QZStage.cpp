/*
 * Starts the content that a stage class names in its marks and reports when it is ready. LoadStage
 * only sets the panel and the scene going; Stage_Loaded then combines three conditions that come
 * true independently. A scene wait ends through the loader's event or, when none comes, through
 * WatchSceneLoad, and both ways meet in EndSceneWait.
 */
#include "frame/ui/stage/QZStage.h"

#include "frame/core/log/Log.h"
#include "frame/ui/stage/SceneLoader.h"

namespace qz {

using engine::GameObject;

bool QZStage::Stage_Loaded() const {
    // The panel and scene conditions start out true, so a stage without marks waits for
    // stage_loaded alone.
    return stage_loaded && _screenPanelLoaded() && sceneLoaded;
}

Routine QZStage::LoadStage() {
    co_yield BaseStage::LoadStage();
    if (auto* panel = GetType().FindMark<BindScreenPanel>())
        ShowScreenPanel(PanelDescriptor(panel->AssetBundle(), panel->AssetName(), panel->MonoType()));
    if (const auto* scene = GetType().FindMark<BindScene>()) LoadScene(scene->scenePath);
}

void QZStage::Leave() {
    // The name stays empty until LoadScene sets it, so a stage without a scene unloads nothing.
    if (!sceneName.empty()) Services::GetService<ISceneLoad>()->UnloadScene(sceneAssetBundleName, sceneName);
    BaseStage::Leave();
}

Ref<UIPanel> QZStage::AddPanel(const std::string& assetPathName, const Type* viewType, Value viewParam) {
    return AddPanel(PanelDescriptor::FromPath(assetPathName, viewType, std::move(viewParam)));
}

Ref<UIPanel> QZStage::AddPanel(const Ref<GameObject>& panelPrefab, const Type* viewType, Value viewParam) {
    return AddPanel(PanelDescriptor(panelPrefab, viewType, std::move(viewParam)));
}

void QZStage::ShowScreenPanel(const PanelDescriptor& panelDesc) {
    const Ref<UIPanel> panel = PanelMgr.ShowScreenPanelByType(panelDesc, UIPanelType());
    // A panel that is destroyed while it loads must not hold the stage up for good.
    _screenPanelLoaded = [panel] { return !panel || panel->Loaded(); };
}

void QZStage::ShowScreenPanel(const std::string& assetPathName, const Type* viewType, Value viewParam) {
    ShowScreenPanel(PanelDescriptor::FromPath(assetPathName, viewType, std::move(viewParam)));
}

void QZStage::ShowScreenPanel(const Ref<GameObject>& panelPrefab, const Type* viewType, Value viewParam) {
    ShowScreenPanel(PanelDescriptor(panelPrefab, viewType, std::move(viewParam)));
}

void QZStage::LoadScene(const std::string& scenePath) {
    std::tie(sceneAssetBundleName, sceneName) = ResourceUtil::GetAssetBundleName(scenePath);
    const Ref<ISceneLoad> loader = Services::GetService<ISceneLoad>();
    loader->SceneLoadEndHandler() += {this, &QZStage::OnSceneLoaded};
    // Must come before the load: if the end event were raised inside that call, its true would be
    // overwritten here.
    sceneLoaded = false;
    loader->LoadScene(sceneAssetBundleName, sceneName, true, true);
    StartCoroutine(WatchSceneLoad());
}

// An override must call this one; otherwise the wait ends only once the loader is idle, with an
// error logged.
void QZStage::OnSceneLoaded(Object& /*sender*/, const QZEventArgs* /*e*/) {
    EndSceneWait();
}

Routine QZStage::WatchSceneLoad() {
    const Ref<ISceneLoad> loader = Services::GetService<ISceneLoad>();
    while (!sceneLoaded && loader->Loading()) co_yield NextFrame();
    if (sceneLoaded) co_return;
    Log::Error("The scene {0} of {1} did not load; the stage {2} goes on without it", sceneName, sceneAssetBundleName,
               stageName);
    EndSceneWait();
}

// Unsubscribes as well, so that scenes which load later no longer reach this stage.
void QZStage::EndSceneWait() {
    Services::GetService<ISceneLoad>()->SceneLoadEndHandler() -= {this, &QZStage::OnSceneLoaded};
    sceneLoaded = true;
}

}  // namespace qz
