#pragma once

#include "frame/core/event/QZEventArgs.h"
#include "frame/ui/stage/BaseStage.h"
#include "frame/ui/stage/StageMarks.h"

namespace qz {

/// A stage that names its content with the marks BindScreenPanel and BindScene, and enters once both have loaded.
/// Content that fails to load is logged, and the stage enters without it.
class QZStage : public BaseStage {
    QZ_TYPE(QZStage, BaseStage, "QZFrame.QZStage")

public:
    bool Stage_Loaded() const override;
    /// Ends without waiting for the screen panel or the scene.
    Routine LoadStage() override;
    /// Unloads the stage's scene.
    void Leave() override;

    using BaseStage::AddPanel;
    Ref<UIPanel> AddPanel(const std::string& assetPathName, const Type* viewType, Value viewParam = {});
    Ref<UIPanel> AddPanel(const Ref<engine::GameObject>& panelPrefab, const Type* viewType, Value viewParam = {});

protected:
    /// The panel class of the screen panel.
    virtual const Type& UIPanelType() const { return TypeOf<UIPanel>(); }

    void ShowScreenPanel(const PanelDescriptor& panelDesc);
    void ShowScreenPanel(const std::string& assetPathName, const Type* viewType = nullptr, Value viewParam = {});
    void ShowScreenPanel(const Ref<engine::GameObject>& panelPrefab, const Type* viewType, Value viewParam = {});

    /// Loads the scene additively. The next scene to finish loading counts as this one, whichever it is.
    void LoadScene(const std::string& scenePath);
    virtual void OnSceneLoaded(Object& sender, const QZEventArgs* e);
    void SetStage_Loaded(bool loaded) override { stage_loaded = loaded; }

private:
    Routine WatchSceneLoad();
    void EndSceneWait();

    bool stage_loaded = false;
    Delegate<bool()> _screenPanelLoaded = [] { return true; };
    std::string sceneName;
    std::string sceneAssetBundleName;
    bool sceneLoaded = true;
};

}  // namespace qz
