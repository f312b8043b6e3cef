#pragma once

#include "frame/assets/resource/ResourceUtil.h"
#include "frame/core/component/QZUIBehaviour.h"

namespace qz {

class BindingContext;

/// A piece of interface made from a template. The panel sits on an empty container; LoadPanel puts a copy of the
/// template, the content, below it, adds the view, and runs OnLoadRes, OnLoaded and OnInit before it shows or hides
/// itself. That sequence goes on while the panel is inactive, and ends when it is destroyed. Main thread only.
class UIPanel : public QZUIBehaviour {
    QZ_TYPE(UIPanel, QZUIBehaviour, "QZFrame.UIPanel")

public:
    /// Gets the panel and its content, which is none when the template was missing.
    using LoadedListener = Delegate<void(const Ref<UIPanel>&, const Ref<engine::GameObject>&)>;

    /// The tag of effects that must not show through a blurred pop-up.
    static constexpr std::string_view EFFECT_HIDE_TAG = "PopEffectHide";

    /// Set by an owner that has gone: a template that arrives later is ignored.
    bool HasDisposed = false;
    /// Whether it is shown when loading ends. Show and Hide set it.
    bool VisiableOnLoaded = true;
    /// The game time of the last LoadPanel.
    float LoadPanelTime = 0;
    /// For its owner's use; the panel never calls it.
    Action DisposeNotify;

    /// True once the load sequence has ended, even without a template.
    bool Loaded() const { return loaded_; }

    /// Without a bundle or a name the template counts as missing. `behaviourType`, the view, may be null.
    virtual void LoadPanel(const std::optional<std::string>& resPath, const std::optional<std::string>& resName,
                           const Type* behaviourType, const Value& viewParam);
    virtual void LoadPanel(const Ref<engine::GameObject>& panelPrefab, const Type* behaviourType,
                           const Value& viewParam);

    void AddLoadedNotify(LoadedListener callback) { loadedNotify += std::move(callback); }
    void RemoveLoadedNotify(const LoadedListener& callback) { loadedNotify -= callback; }
    /// These hear of a missing template, before the load sequence runs.
    void AddLoadedErrorNotify(Action callback) { loadedErrorNotify += std::move(callback); }
    void RemoveLoadedErrorNotify(const Action& callback) { loadedErrorNotify -= callback; }

    virtual Routine OnInit() { co_return; }
    void Update() override {}
    virtual void SetUp(const Value& /*sender*/) {}
    /// The last step of loading, for a panel that is to be visible.
    virtual Routine OnLoadedShow();

    /// These switch the container. Before the content exists they only decide how loading ends.
    virtual void Hide();
    virtual void Show();
    /// Destroys the container with its content.
    virtual void Dispose();

    /// Deactivates the objects below it that are tagged EFFECT_HIDE_TAG, and activates exactly those again.
    virtual void HidePanelEffect();
    virtual void ShowPanelEffect();

    /// The handle is released with the panel.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetToPanel(const std::string& bundlePath, const std::string& assetName,
                                                  const AssetLoadCallback<T>& callback) {
        return ResourceUtil::LoadAssetToReleaseList<T>(bundlePath, assetName, callback, this);
    }
    void addToLoadingWaitList(std::shared_ptr<LoadedAsset> asset) { assetLoadingWaitList.push_back(std::move(asset)); }
    /// Waits for the handles listed so far. A positive `overTime` limits the wait to its whole seconds of real time.
    Routine WaitForLoadingOver(float overTime = -1);

protected:
    void OnDestroy() override;
    void OnDiscard() override { UIPanel::OnDestroy(); }

    virtual Routine OnLoadRes() { co_return; }
    virtual Routine OnLoaded() { co_return; }

    /// The content.
    Ref<engine::GameObject> _PanelGO;
    /// The first one below the panel.
    Ref<BindingContext> _binderContext;
    bool isHided = false;

private:
    void OnResLoadEnd(const Ref<engine::GameObject>& panelTemplate, const Type* behaviourType, const Value& viewParam);
    void BuildContent(const Ref<engine::GameObject>& panelTemplate, const Type* behaviourType, const Value& viewParam);
    void AddView(const Type& behaviourType, const Value& viewParam);
    Routine initing();

    bool loaded_ = false;
    std::string _resName;
    std::vector<Ref<engine::GameObject>> _hideGos;
    Event<const Ref<UIPanel>&, const Ref<engine::GameObject>&> loadedNotify;
    Event<> loadedErrorNotify;
    std::vector<std::shared_ptr<LoadedAsset>> assetLoadingWaitList;
    /// They run on the system manager, which deactivating the container does not affect.
    std::vector<Routine> loadSequences_;
};

}  // namespace qz
