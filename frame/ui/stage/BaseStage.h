#pragma once

#include "frame/ui/panel/PanelManager.h"
#include "frame/ui/popup/PopLayoutStackMgr.h"
#include "frame/ui/popup/PopManager.h"
#include "frame/ui/stage/IServiceContainer.h"
#include "frame/ui/stage/IStage.h"
#include "runtime/OrderedMap.h"

namespace qz {

/// Base of every stage. Its object has three children: "UIList", the canvas of its panels; "PopList", that of its
/// pop-ups; and "StageScene", the root of its 3D content. A subclass fills them in buildWorld and buildUI.
class BaseStage : public UIPanel, public IStage, public IServiceContainer {
    QZ_TYPE(BaseStage, UIPanel, "QZFrame.BaseStage", IStage, IServiceContainer, IServiceProvider)

public:
    /// The scene name of the request that made it.
    std::string stageName;
    /// Set by Initialize.
    Ref<engine::Transform> StageScene;
    Ref<engine::Transform> UIList;
    Ref<engine::Transform> PopList;
    PanelManager PanelMgr;
    /// Its pop-up layer, until it is destroyed.
    std::shared_ptr<PopManager> PopMgr = New<PopManager>();
    /// Its pop-up queue, from Initialize to Release.
    Ref<PopLayoutStackMgr> popStackMgr;

    /// Makes the object transparent. It still takes input.
    static void HideByCanvasGroup(const Ref<engine::GameObject>& go);
    /// Destroys the object's canvas group, even an authored one.
    static void ShowByCanvasGroup(const Ref<engine::GameObject>& go);

    using IServiceContainer::AddService;
    using IServiceProvider::GetService;
    void AddService(const Type& type, const Ref<IService>& service) override { _Services.Add(&type, service); }
    Ref<IService> GetService(const Type& type) const override;

    bool Stage_Loaded() const override { return stageLoaded_; }
    /// Finds the three children, taking any that is missing from the stage template, and gives the canvases the
    /// main camera.
    void Initialize() override;
    void Enter() override {}
    void Leave() override {}
    void BindLuaType(const std::string& /*luaType*/) override {}
    float UnloadDelay() const override { return 2; }
    /// Initialize, buildWorld, the end of the frame, buildUI.
    Routine LoadStage() override;
    virtual Routine buildWorld() { co_return; }
    virtual Routine buildUI() { co_return; }
    void Release() override;
    /// Switches the QZGraphicRaycaster of each of its canvases, and the scene camera's physics raycaster.
    void setEventEnable(bool enable) override;

    Ref<UIPanel> AddPanel(const std::optional<PanelDescriptor>& panelDesc = {}) { return PanelMgr.AddPanel(panelDesc); }

    /// Shows a pop-up with a panel of class T in this stage's layer.
    template <std::derived_from<UIPanel> T = UIPanel>
    std::shared_ptr<PopLayout> ShowDialog(const std::optional<PanelDescriptor>& panelDesc = {}, bool mode = true,
                                          bool isNeedBlur = false, bool isNeedAlpha = true,
                                          bool hideWhenNewDialog = true) {
        const auto pop = New<PopLayout>(mode);
        if (const Ref<T> panel = pop->setContent<T>(panelDesc, PopMgr))
            panel->DisposeNotify = {pop.get(), &PopLayout::Dispose};
        pop->isBlurBackGround = isNeedBlur;
        pop->isAlphaMask = isNeedAlpha;
        pop->HideWhenNewDialog = hideWhenNewDialog;
        pop->show(PopMgr);
        return pop;
    }

    /// The handle is released with the stage.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetToStage(const std::string& bundlePath, const std::string& assetName,
                                                  const AssetLoadCallback<T>& callback, bool /*isCacheAsset*/ = false) {
        return LoadAssetToPanel<T>(bundlePath, assetName, callback);
    }
    void releaseAssetFromStage(const std::shared_ptr<LoadedAsset>& loadAsset);
    void ReleaseBundleFromStage(const std::string& bundlePath);

protected:
    BaseStage() = default;

    /// Disposes its pop-ups.
    void OnDestroy() override;
    /// For a stage that is loaded like a panel.
    Routine OnLoadRes() override;
    virtual void SetStage_Loaded(bool loaded) { stageLoaded_ = loaded; }
    /// Hands the battle world's camera, if there is one, to the camera service, and the service's camera to the
    /// canvases.
    virtual void InitCameraCanvas();

    OrderedMap<const Type*, Value> _Services;

private:
    void FindStandardChildren();
    void UseMainCamera();
    void SetStageVisible(bool visible);
    void ShowStageUIListAndScene() { SetStageVisible(true); }
    void HideStageUIListAndScene() { SetStageVisible(false); }

    bool stageLoaded_ = false;
};

}  // namespace qz
